#pragma once
// A screen that meets a fault of the program: its first button writes to a
// label it does not have; its second does so only on one narrow draw and
// otherwise shows a message. The fault tests of both fronts play it.
#include <memory>

#include "shell/app.h"
#include "shell/form.h"
#include "shell/random_source.h"

namespace pomrin::testing {

inline const FormDesign& BrokenDesign() {
    static const FormDesign design{
        .name = "Broken",
        .caption = "故障",
        .width = 3000,
        .height = 2000,
        .controls = {{.kind = Kind::CommandButton, .name = "Command1", .caption = "押す", .left = 240,
                      .top = 240, .width = 1500, .height = 495},
                     {.kind = Kind::CommandButton, .name = "Command2", .caption = "引く", .left = 240,
                      .top = 960, .width = 1500, .height = 495}},
    };
    return design;
}

class Broken : public Form {
public:
    explicit Broken(App& app)
        : Form(app, BrokenDesign(), {On("Command1", &Broken::Command1_Click), On("Command2", &Broken::Command2_Click)}) {}

private:
    void Command1_Click() { C("Label9").Caption = "no such label"; }
    void Command2_Click() {
        const double draw = Rnd().Next();
        if (draw >= 0.25 && draw < 0.2501) C("Label9").Caption = "no such label";
        MsgBox("はずれ");
    }
};

inline void AddBroken(App& app) {
    app.Register("Broken", [](App& game) { return std::make_unique<Broken>(game); });
    app.SetEntry("Broken");
}

}  // namespace pomrin::testing
