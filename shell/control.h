#pragma once
#include <string>
#include <vector>

#include "shell/design.h"

namespace pomrin {

// The live values of one control of a loaded screen.
class Control {
    const ControlDesign* design_;  // first: the values below start from it

public:
    explicit Control(const ControlDesign& design)
        : design_(&design),
          Caption(design.kind == Kind::TextBox ? "" : design.caption),
          Text(design.kind == Kind::TextBox ? design.caption : ""),
          Visible(design.visible),
          Enabled(design.enabled),
          Items(design.items.begin(), design.items.end()) {}

    const ControlDesign& design() const { return *design_; }
    Kind kind() const { return design_->kind; }
    // "Command1(3)" or "Label3": the design name with its array index.
    std::string FullName() const;

    // Numbers kept in captions (text boxes: their text).
    double Number() const;
    void SetNumber(double value);
    // Reads the number, adds delta and writes the sum back.
    void Add(double delta);

    std::string Caption;
    std::string Text;
    bool Visible;
    bool Enabled;
    int Value = 0;  // check boxes: 0 or 1
    std::vector<std::string> Items;  // list boxes
    int ListIndex = -1;
    // A mark the game keeps with the control (the roulette's won titles);
    // 0 at every load.
    int Mark = 0;

};

std::string FullName(const char* name, int index);

}  // namespace pomrin
