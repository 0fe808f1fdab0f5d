#pragma once
#include <span>
#include <string_view>

#include "shell/form.h"

namespace pomrin {

// A screen that tells a story in its text box and has one button,
// `Command1`, which closes this screen and shows the next one: the named
// screen, or without a name the game's hub.
class StoryScreen : public Form {
public:
    // Writes the first piece into `Text1`, then appends each further piece
    // to the box's current text.
    void Tell(std::span<const std::string_view> pieces);

protected:
    StoryScreen(App& app, const FormDesign& design, const char* next = nullptr);

    // The button: this screen closes and the next one is shown.
    void Command1_Click();

private:
    const char* next_;
};

}  // namespace pomrin
