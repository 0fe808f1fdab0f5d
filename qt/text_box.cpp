/*
 * Passes text between the edit widget and the shell's text rules, converting it on every set and
 * read.
 */
#include "qt/text_box.h"

#include "qt/edit_box.h"
#include "shell/typed_text.h"

namespace pomrin::qt {

EditBox* MakeTextBox(const ControlDesign& design, QWidget* parent) { return new EditBox(design.multiline, parent); }

void TypeInto(EditBox& box, const std::string& typed) {
    // The caret goes to the end of the typed text, as after typing, while ShowText puts it at 0 so
    // the text shows from its start.
    const QString text = ExactText(TypedText(typed, box.Multiline()));
    box.SetText(text, static_cast<int>(text.size()));
}

void ShowText(EditBox& box, const std::string& text) { box.SetText(ExactText(BoxText(text, box.Multiline())), 0); }

std::string TextOf(const EditBox& box) { return Utf8Text(box.Text()); }

void OnEdited(EditBox& box, std::function<void()> edited) { box.OnEdited(std::move(edited)); }

}  // namespace pomrin::qt
