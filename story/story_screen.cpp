/*
 * StoryScreen's button unloads this screen and shows next_, or the hub when next_ is null; Tell
 * rebuilds Text1 from its pieces.
 */
#include "story/story_screen.h"

#include <string>

#include "shell/app.h"

namespace pomrin {

StoryScreen::StoryScreen(App& app, const FormDesign& design, const char* next)
    : Form(app, design, {On("Command1", &StoryScreen::Command1_Click)}), next_(next) {}

void StoryScreen::Command1_Click() {
    Unload();
    Screen(next_ ? next_ : app_.HubName()).Show();
}

void StoryScreen::Tell(std::span<const std::string_view> pieces) {
    Control& box = C("Text1");
    // pieces must not be empty, because front() is read first.
    box.Text = std::string(pieces.front());
    for (const std::string_view piece : pieces.subspan(1)) box.Text += piece;
}

}  // namespace pomrin
