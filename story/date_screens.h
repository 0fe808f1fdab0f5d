#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "story/story_screen.h"

namespace pomrin {

// A date screen: portraits and a story, and one button that ends the date
// and goes back to the hub.
class DateScreen : public StoryScreen {
public:
    // The portraits listed show and every other one hides, the story is
    // told, then the date shows.
    void Open(std::initializer_list<int> portraits, std::span<const std::string_view> story);

protected:
    DateScreen(App& app, const FormDesign& design, int portraits);

private:
    int portraits_;  // Picture1(1) to Picture1(portraits_)
};

class Form5 : public DateScreen {
public:
    static constexpr const char* kName = "Form5";
    explicit Form5(App& app);
};

class Form6 : public DateScreen {
public:
    static constexpr const char* kName = "Form6";
    explicit Form6(App& app);
};

const FormDesign& Form5Design();
const FormDesign& Form6Design();

}  // namespace pomrin
