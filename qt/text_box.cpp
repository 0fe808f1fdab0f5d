#include "qt/text_box.h"

#include "qt/edit_box.h"
#include "shell/typed_text.h"

namespace pomrin::qt {

QWidget* MakeTextBox(const ControlDesign& design, QWidget* parent) { return new EditBox(design.multiline, parent); }

void TypeInto(QWidget* box, const std::string& typed) {
    if (auto* edit = dynamic_cast<EditBox*>(box)) {
        const QString text = ExactText(TypedText(typed, edit->Multiline()));
        edit->SetText(text, static_cast<int>(text.size()));
    }
}

void ShowText(QWidget* box, const std::string& text) {
    if (auto* edit = dynamic_cast<EditBox*>(box)) edit->SetText(ExactText(BoxText(text, edit->Multiline())), 0);
}

std::string TextOf(QWidget* box) {
    const auto* edit = dynamic_cast<const EditBox*>(box);
    return edit ? Utf8Text(edit->Text()) : std::string();
}

void OnEdited(QWidget* box, std::function<void()> edited) {
    if (auto* edit = dynamic_cast<EditBox*>(box)) edit->OnEdited(std::move(edited));
}

}  // namespace pomrin::qt
