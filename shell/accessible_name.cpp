/*
 * Decides how a screen reader meets a control. Labels, buttons, check boxes and frames are named
 * by their live caption, and lines and shapes are hidden. Boxes, lists and pictures take a label's
 * caption, else their own name; an unnamed picture is hidden.
 */
#include "shell/accessible_name.h"

#include <string_view>

namespace pomrin {
namespace {

const ControlDesign* Find(const FormDesign& design, const ControlRef& ref) {
    // A control with no labelledBy name has no label to find.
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
        case Kind::TextBox:
        case Kind::ListBox:
            break;
    }
    // A found label wins over accessibleName; an unnamed text box or list stays in the tree with
    // an empty name.
    if (const ControlDesign* label = Find(design, control.labelledBy)) return {.name = label->caption};
    if (control.accessibleName) return {.name = control.accessibleName};
    const bool decorates = control.kind == Kind::PictureBox || control.kind == Kind::Image;
    return {.hidden = decorates};
}

}  // namespace pomrin
