// While a message box is open, the window behind it already shows the step
// that led to it: each training day's gain message comes over that day's
// label and the ability's new value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <sstream>

#include "game/screens.h"
#include "qt/message_box.h"
#include "tests/window_harness.h"

namespace pomrin {
namespace {

// Notes what Form2's labels show each time a message box appears.
class MessageWatch : public QObject {
public:
    std::vector<std::string> seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && dynamic_cast<qt::MessageDialog*>(object)) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() != "Form2") continue;
                const auto text = [window](const char* name) {
                    return window->findChild<QLabel*>(name)->text().toStdString();
                };
                seen.push_back(text("Label2(3)") + " " + text("Label1(4)") + " " + text("Label2(2)"));
            }
        }
        return false;
    }
};

TEST(WindowsInStep, EachGainMessageComesOverThatDaysState) {
    int argc = 1;
    char name[] = "pomrin";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    MessageWatch watch;
    application.installEventFilter(&watch);

    App app;
    RegisterScreens(app);
    testing::RunInWindows(app, "click Form1.Command1\nrnd 0 0.01 0.02 0.03 0.04\nclick Form2.Command1(4)\n");
    application.removeEventFilter(&watch);

    // Gains 1, 2, 3, 4, 1, then the week's bonus of 1 with its praise.
    EXPECT_EQ(watch.seen, (std::vector<std::string>{
                              "火 11 4月1週目/残り168日",
                              "水 13 4月1週目/残り167日",
                              "木 16 4月1週目/残り166日",
                              "金 20 4月1週目/残り165日",
                              "土 21 4月1週目/残り164日",
                              "土 22 4月1週目/残り163日",
                          }));
}

}  // namespace
}  // namespace pomrin
