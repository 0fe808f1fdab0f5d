#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "qt/edit_box.h"
#include "shell/design.h"

namespace pomrin::qt {

// The windows' text boxes (qt/edit_box.h) hold exactly what the screens'
// text boxes hold (shell/typed_text.h): one line, or a wrapping multi-line
// box, each with its limit, and whatever the player types or pastes is
// brought under the same rules at once.
EditBox* MakeTextBox(const ControlDesign& design, QWidget* parent);

// Replaces the box's text as typing or pasting the text would (the
// same rule as TypedText).
void TypeInto(EditBox& box, const std::string& typed);

// Shows a text as the screen holds it (the game's own, or what was typed),
// from its beginning.
void ShowText(EditBox& box, const std::string& text);

// The text as the box holds it.
std::string TextOf(const EditBox& box);

// Calls edited after every change to the box's text (TextOf reads it).
void OnEdited(EditBox& box, std::function<void()> edited);

}  // namespace pomrin::qt
