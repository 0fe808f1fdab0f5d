#pragma once
#include "story/story_screen.h"

namespace pomrin {

// The two date screens: portraits and a story, and one button that ends the
// date and goes back to the second-year screen. The caller chooses the
// portraits and writes the story before showing the screen.
class Form5 : public StoryScreen {
public:
    static constexpr const char* kName = "Form5";
    explicit Form5(App& app);
};

class Form6 : public StoryScreen {
public:
    static constexpr const char* kName = "Form6";
    explicit Form6(App& app);
};

const FormDesign& Form5Design();
const FormDesign& Form6Design();

}  // namespace pomrin
