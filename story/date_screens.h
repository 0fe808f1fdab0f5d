#pragma once
#include "shell/form.h"

namespace pomrin {

// The two date screens: portraits and a story, and one button that ends the date.
class Form5 : public Form {
public:
    static constexpr const char* kName = "Form5";
    explicit Form5(App& app);

protected:
    void Click(std::string_view control, int index) override;
};

class Form6 : public Form {
public:
    static constexpr const char* kName = "Form6";
    explicit Form6(App& app);

protected:
    void Click(std::string_view control, int index) override;
};

}  // namespace pomrin
