/*
 * Names controls and keeps numbers in their display strings: Text for text boxes, Caption for the
 * rest, parsed and written back through numtext.
 */
#include "shell/control.h"

#include "shell/numtext.h"

namespace pomrin {

std::string FullName(const char* name, int index) {
    std::string full = name;
    // A negative index means no control array, so no parentheses are added.
    if (index >= 0) full.append("(").append(FormatInt(index)).append(")");
    return full;
}

std::string Control::FullName() const { return pomrin::FullName(design_->name, design_->index); }

double Control::Number() const { return ReadNumber(kind() == Kind::TextBox ? Text : Caption); }

void Control::SetNumber(double value) {
    (kind() == Kind::TextBox ? Text : Caption) = FormatNumber(value);
}

void Control::Add(double delta) { SetNumber(Number() + delta); }

}  // namespace pomrin
