// A fault in a handler during play: the player sees a message box naming it
// before the program ends with status 70, after the line on standard error
// that replays keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "qt/front.h"
#include "qt/message_box.h"

namespace pomrin::testing {
namespace {

const FormDesign& BrokenDesign() {
    static const FormDesign design{
        .name = "Broken",
        .caption = "故障",
        .width = 3000,
        .height = 2000,
        .controls = {{.kind = Kind::CommandButton, .name = "Command1", .caption = "押す", .left = 240,
                      .top = 240, .width = 1500, .height = 495}},
    };
    return design;
}

// A screen whose button writes to a label it does not have.
class Broken : public Form {
public:
    explicit Broken(App& app) : Form(app, BrokenDesign(), {On("Command1", &Broken::Command1_Click)}) {}

private:
    void Command1_Click() { C("Label9").Caption = "no such label"; }
};

void PlayAndPressTheButton() {
    int argc = 1;
    char name[] = "pomrin";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    App app;
    app.Register("Broken", [](App& game) { return std::make_unique<Broken>(game); });
    app.SetEntry("Broken");
    QTimer::singleShot(0, [] {
        // Runs in the box's own event loop, once the press has opened it.
        QTimer::singleShot(0, [] {
            if (auto* box = dynamic_cast<qt::MessageDialog*>(QApplication::activeModalWidget())) {
                std::cerr << "shown: " << box->Lines().join(u' ').toStdString() << std::endl;
                box->accept();
            }
        });
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* button = window->findChild<QPushButton*>("Command1")) button->click();
    });
    PlayOn(app);
}

TEST(Faults, ThePlayerSeesTheFaultBeforeTheProgramEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayAndPressTheButton(), ::testing::ExitedWithCode(70),
                "pomrin: fault in Broken Command1: Broken has no control Label9\n"
                "shown: プログラムの不具合のため、ゲームを終了します。 Broken Command1: Broken has no control Label9\n");
}

}  // namespace
}  // namespace pomrin::testing
