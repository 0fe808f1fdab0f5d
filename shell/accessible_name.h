#pragma once
#include <string>

#include "shell/design.h"

namespace pomrin {

// How a screen reader meets a control of a design.
struct AccessibleRole {
    // Left out of the tree: lines, shapes and pictures that only decorate.
    bool hidden = false;
    // Named by its caption as it stands (labels, buttons, check boxes,
    // frames): the fronts read the live caption, not the design's.
    bool namedByCaption = false;
    // The fixed name of the rest: a box's or a list's label, a picture's subject.
    std::string name;
};

AccessibleRole AccessibleRoleOf(const FormDesign& design, const ControlDesign& control);

}  // namespace pomrin
