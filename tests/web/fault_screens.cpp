// The screens of the page built for the fault test: one screen, whose first
// button meets a fault of the program (it writes to a label it does not
// have) and whose second shows a message. It stands in for the game's
// screens in that page only.
#include <memory>

#include "game/screens.h"

namespace pomrin {
namespace {

const FormDesign& BrokenDesign() {
    static const FormDesign design{
        .name = "Broken",
        .caption = "故障",
        .width = 3600,
        .height = 2000,
        .controls = {{.kind = Kind::CommandButton, .name = "Command1", .caption = "押す", .left = 240, .top = 240,
                      .width = 1500, .height = 495},
                     {.kind = Kind::CommandButton, .name = "Command2", .caption = "話す", .left = 1860, .top = 240,
                      .width = 1500, .height = 495}},
    };
    return design;
}

class Broken : public Form {
public:
    explicit Broken(App& app)
        : Form(app, BrokenDesign(), {On("Command1", &Broken::Command1_Click), On("Command2", &Broken::Command2_Click)}) {}

private:
    void Command1_Click() {
        C("Label9").Caption = "no such label";
    }
    void Command2_Click() { MsgBox("こんにちは"); }
};

}  // namespace

void RegisterScreens(App& app) {
    app.SetEntry("Broken");
    app.Register("Broken", [](App& game) { return std::make_unique<Broken>(game); });
}

}  // namespace pomrin
