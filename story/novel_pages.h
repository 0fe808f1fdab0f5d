#pragma once
#include "shell/form.h"

namespace pomrin {

// The three pages of the prize light novel.
class Form20 : public Form {
public:
    static constexpr const char* kName = "Form20";
    explicit Form20(App& app);

protected:
    void Load() override;
    void Click(std::string_view control, int index) override;
};

class Form21 : public Form {
public:
    static constexpr const char* kName = "Form21";
    explicit Form21(App& app);

protected:
    void Load() override;
    void Click(std::string_view control, int index) override;
};

class Form22 : public Form {
public:
    static constexpr const char* kName = "Form22";
    explicit Form22(App& app);

protected:
    void Load() override;
    void Click(std::string_view control, int index) override;
};

}  // namespace pomrin
