#pragma once
#include "story/story_screen.h"

namespace pomrin {

// The three pages of the prize light novel. Each page writes its passage
// afresh whenever it is loaded; its button leads on to the next page, the
// last one back to the second-year screen.
class Form20 : public StoryScreen {
public:
    static constexpr const char* kName = "Form20";
    explicit Form20(App& app);

protected:
    void Load() override;
};

class Form21 : public StoryScreen {
public:
    static constexpr const char* kName = "Form21";
    explicit Form21(App& app);

protected:
    void Load() override;
};

class Form22 : public StoryScreen {
public:
    static constexpr const char* kName = "Form22";
    explicit Form22(App& app);

protected:
    void Load() override;
};

const FormDesign& Form20Design();
const FormDesign& Form21Design();
const FormDesign& Form22Design();

}  // namespace pomrin
