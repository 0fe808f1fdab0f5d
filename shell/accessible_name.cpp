#include "shell/accessible_name.h"

#include <string_view>

namespace pomrin {
namespace {

const ControlDesign* Find(const FormDesign& design, const ControlRef& ref) {
    if (!ref.name) return nullptr;
    for (const ControlDesign& c : design.controls)
        if (std::string_view(c.name) == ref.name && c.index == ref.index) return &c;
    return nullptr;
}

}  // namespace

AccessibleRole AccessibleRoleOf(const FormDesign& design, const ControlDesign& control) {
    switch (control.kind) {
        case Kind::Label:
        case Kind::CommandButton:
        case Kind::CheckBox:
        case Kind::Frame:
            return {.namedByCaption = true};
        case Kind::Line:
        case Kind::Shape:
            return {.hidden = true};
        case Kind::PictureBox:
        case Kind::Image:
            if (!control.accessibleName) return {.hidden = true};
            return {.name = control.accessibleName};
        case Kind::TextBox:
        case Kind::ListBox:
            break;
    }
    if (const ControlDesign* label = Find(design, control.labelledBy)) return {.name = label->caption};
    return {.name = control.accessibleName ? control.accessibleName : ""};
}

}  // namespace pomrin
