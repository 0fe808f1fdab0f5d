// A fault in a handler during play: the player sees a message box naming it
// before the program ends with status 70, after the line on standard error
// that replays keep; the session's recording holds the click that failed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <sstream>

#include "qt/front.h"
#include "qt/message_box.h"
#include "script/recorder.h"
#include "script/runner.h"
#include "tests/broken_screen.h"
#include "tests/script_harness.h"

namespace pomrin::testing {
namespace {

// The program's application object, as each death test's child starts it.
struct Application {
    int argc = 1;
    char name[7] = "pomrin";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

void PlayAndPressTheButton() {
    Application application;
    App app;
    AddBroken(app);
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

// Plays with a recorder: the draw button twice, the second press on the
// draw that faults, every message box answered as it opens.
void RecordTwoDraws(const std::string& path) {
    Application application;
    App app;
    AddBroken(app);
    app.Rnd().Force(0.5);
    app.Rnd().Force(0.25);
    std::ofstream out(path, std::ios::binary);
    Recorder recorder(app, out);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = dynamic_cast<qt::MessageDialog*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(10);
    QTimer::singleShot(0, [] {
        for (int press = 0; press < 2; ++press)
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* button = window->findChild<QPushButton*>("Command2")) button->click();
    });
    PlayOn(app, &recorder);
}

void Replay(const std::string& script) {
    App app;
    AddBroken(app);
    Driver driver(app);
    std::istringstream in(script);
    RunScript(in, std::cerr, driver);
}

TEST(Faults, ARecordingOfTheFaultReplaysToIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = ::testing::TempDir() + "pomrin_fault_recording.script";
    const std::string fault = "pomrin: fault in Broken Command2: Broken has no control Label9\n";
    EXPECT_EXIT(RecordTwoDraws(path), ::testing::ExitedWithCode(70), fault);
    const std::string recording = ReadFile(path);
    EXPECT_EQ(recording, "rnd 0.5\nclick Broken.Command2\nrnd 0.25\nclick Broken.Command2\n");
    EXPECT_EXIT(Replay(recording), ::testing::ExitedWithCode(70), "^msg: はずれ\n" + fault);
}

}  // namespace
}  // namespace pomrin::testing
