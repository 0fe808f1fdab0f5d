// The probe screen shows what the minigame screens need from the run time
// and the window front: the same replay prints the same transcript headless
// and through the real widgets, and the window draws and takes clicks as
// the old forms did.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <map>
#include <memory>
#include <sstream>

#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/widgets.h"
#include "tests/probe/probe_screen.h"
#include "tests/window_harness.h"

// Colours in failure messages as #rrggbb.
inline void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }

namespace pomrin::testing {
namespace {

// The replay both runners play, one command per line. The three presses of Command4 are followed
// by a ListCount of 3 in the transcript, and the clicks on Check1 and Command3 after Command8 hit
// disabled controls, which must print error lines rather than stop the run.
constexpr const char* kScript = R"(click Probe.Command1
click Probe.Command2(1)
click Probe.Command3
click Probe.Command4
click Probe.Command4
click Probe.Command4
print Probe.List1.ListCount
print Probe.List1
select Probe.List1 1
click Probe.Command7
click Probe.Command5
print Probe.List1.ListCount
click Probe.Command7
select Probe.List1 1
click Probe.Command7
click Probe.Check1
print Probe.Check1
click Probe.Command8
print Probe.Check1.Enabled
print Probe.Command3.Enabled
click Probe.Check1
click Probe.Command3
click Probe.Command8
click Probe.Check1
print Probe.Check1
type Probe.Text1 ぷにるん 100
click Probe.Command9
print Probe.Label2.Mark
click Probe.Command10
print Probe.Label2.Mark
print Probe.Label2
click Probe.Command6
print Probe.List1.ListCount
print Probe.List1
click Probe.Command11
print Probe.Label2.Mark
print Probe.Text1
print Probe.List1.ListCount
click Probe.Command12
print Probe.Visible
print Probe2.Visible
close Probe2
)";

// The exact text both runs must print, ending with "end". The line "Probe.Text1 = " keeps its
// trailing blank inside the raw string, so editing it must not trim that blank.
constexpr const char* kTranscript = R"(msg: Command1
msg: Command2(1)
msg: Command3
Probe.List1.ListCount = 3
Probe.List1 = -1
msg: 選択：項目2（3件）
Probe.List1.ListCount = 2
msg: 選択なし（2件）
msg: 選択：項目3（2件）
Probe.Check1 = 1
Probe.Check1.Enabled = false
Probe.Command3.Enabled = false
error: Probe.Check1 is disabled
error: Probe.Command3 is disabled
Probe.Check1 = 0
msg: ぷにるん 100
Probe.Label2.Mark = 0
Probe.Label2.Mark = 1
Probe.Label2 = 称号
Probe.List1.ListCount = 0
Probe.List1 = -1
Probe.Label2.Mark = 0
Probe.Text1 = 
Probe.List1.ListCount = 0
Probe.Visible = false
Probe2.Visible = true
end
)";

// These live at namespace scope because QApplication keeps references to argc and argv, which must
// stay valid for as long as the application exists.
int argc = 1;
char programName[] = "pomrin";
char* argv[] = {programName, nullptr};

// Each call builds a fresh App, so the headless run and the windowed run share no state.
std::string RunProbe(bool inWindows) {
    App app;
    RegisterProbeScreens(app);
    return inWindows ? RunInWindows(app, kScript) : RunHeadless(app, kScript);
}

// Both runs are compared with the same literal, so a failure shows which of the two fronts
// drifted.
TEST(ProbeScreen, ListsChecksTypingAndMarksReadAlikeHeadlessAndInWindows) {
    EXPECT_EQ(RunProbe(false), kTranscript);
    EXPECT_EQ(RunProbe(true), kTranscript);
}

// Notes where each screen's window stands when it is shown.
class ShowWatch : public QObject {
public:
    // The map is keyed by the window's object name; if a window is shown again, the later position
    // replaces the earlier one.
    std::map<std::string, QRect> shown;

protected:
    // Returning false lets every event go on to its receiver. Only top-level windows are recorded,
    // with the geometry they have at their Show event.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            shown[widget->objectName().toStdString()] = widget->geometry();
        return false;
    }
};

// The script opens Probe2 with Command12 and then closes it. Probe must be centred on the primary
// screen's available area, and Probe2 centred where Probe stood, each within 1 px Manhattan
// distance.
TEST(ProbeScreen, OpensCentredAndTheNextScreenWhereItStood) {
    QApplication application(argc, argv);
    ShowWatch watch;
    application.installEventFilter(&watch);
    App app;
    RegisterProbeScreens(app);
    RunInWindows(app, "click Probe.Command12\nclose Probe2\n");
    application.removeEventFilter(&watch);

    // This is an ASSERT so that the operator[] lookups below never run on missing keys and insert
    // empty rectangles.
    ASSERT_TRUE(watch.shown.count("Probe") && watch.shown.count("Probe2"));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((watch.shown["Probe"].center() - screenCentre).manhattanLength(), 1);
    EXPECT_LE((watch.shown["Probe2"].center() - watch.shown["Probe"].center()).manhattanLength(), 1);
}

// The probe's window built straight from the running screen, clicked with
// the mouse as a player clicks.
class ProbeWindow : public ::testing::Test {
protected:
    // The look is set before any window is built. The transcript is attached before Start, so
    // messages from start-up are caught. The click callback passes the control's index to
    // app.Click, then resyncs the window so the widgets show what the handler changed.
    ProbeWindow() : application(argc, argv) {
        qt::UseGameLook();
        RegisterProbeScreens(app);
        app.SetTranscript(&transcript);
        app.Start();
        Form& form = *app.Find("Probe");
        window = std::make_unique<qt::FormWindow>(
            form, pictures,
            [this](Form& f, std::size_t position) {
                app.Click(f, f.Controls()[position]);
                window->SyncFromModel();
            },
            [](Form&) {});
        window->SyncFromModel();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QWidget* Widget(const char* name) { return window->findChild<QWidget*>(name); }

    QPoint CentreOf(const char* name) {
        QWidget* w = Widget(name);
        return w->mapTo(window.get(), w->rect().center());
    }

    // Clicking through the window handle lets Qt's hit testing pick the topmost widget under the
    // point, which the stacking tests rely on.
    void MouseClick(QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }

    QColor Pixel(QPoint at) { return window->grab().toImage().pixelColor(at); }

    // Members are destroyed in reverse order, so the window goes first, before the painter and the
    // App it refers to, and the application goes last.
    QApplication application;
    App app;
    std::ostringstream transcript;
    qt::PicturePainter pictures;
    std::unique_ptr<qt::FormWindow> window;
};

TEST_F(ProbeWindow, LabelsImagesLinesAndShapesLieBeneathTheButtonsAndLetClicksThrough) {
    // Image1 and Label1 come after Command1 in the table and cover it.
    MouseClick(CentreOf("Command1"));
    // Of two stacked buttons the later one is on top, over Line1.
    MouseClick(CentreOf("Command2(1)"));
    // Exactly two messages means both clicks reached the buttons despite the controls stacked over
    // them.
    EXPECT_EQ(transcript.str(), "msg: Command1\nmsg: Command2(1)\n");

    // At 6 px in from the button's corner, the label's green or the image's red would show if
    // either lay on top.
    const QPoint corner = Widget("Command1")->mapTo(window.get(), QPoint(6, 6));
    EXPECT_NE(Pixel(corner), QColor(0, 255, 0)) << "the label lies beneath the button";
    EXPECT_NE(Pixel(corner), QColor(255, 0, 0)) << "the image lies beneath the button";
    // 40 px left of the button's centre, the pixel is kLightYellow rather than the line's ink.
    EXPECT_EQ(Pixel(CentreOf("Command2(1)") + QPoint(-40, 0)), qt::ToQColor(kLightYellow))
        << "the line lies beneath the button";
    // The shape's fill is green at its centre and its border red at (1, 1).
    EXPECT_EQ(Pixel(CentreOf("Shape1")), QColor(0, 255, 0)) << "the shape's fill";
    EXPECT_EQ(Pixel(Widget("Shape1")->mapTo(window.get(), QPoint(1, 1))), QColor(255, 0, 0)) << "its border";
}

TEST_F(ProbeWindow, GraphicalButtonShowsItsPictureAndWhileDisabledItsSecondPicture) {
    EXPECT_EQ(Pixel(CentreOf("Command3")), QColor(255, 0, 0));
    // In the transcript, Command8 leaves Command3 disabled, so Command3 switches to its second
    // picture.
    MouseClick(CentreOf("Command8"));
    EXPECT_EQ(Pixel(CentreOf("Command3")), QColor(0, 0, 255));
    // A captioned button with only a disabled picture (the roulette's wheels).
    EXPECT_EQ(Pixel(CentreOf("Command13")), QColor(0, 0, 255));
}

TEST_F(ProbeWindow, MarkedTitleIsDrawnGoldAndKeepsItsCaption) {
    auto* title = static_cast<QLabel*>(Widget("Label2"));
    // The point is 3 px in from the label's bottom-left. It is white before Command10 marks the
    // title, and must fall in a gold-like range after it.
    const QPoint inside = title->mapTo(window.get(), QPoint(3, title->height() - 3));
    EXPECT_EQ(Pixel(inside), QColor(255, 255, 255));
    MouseClick(CentreOf("Command10"));
    const QColor gold = Pixel(inside);
    EXPECT_TRUE(gold.red() > 200 && gold.green() > 160 && gold.blue() < 120) << gold.name().toStdString();
    EXPECT_EQ(title->text(), "称号");
}

TEST_F(ProbeWindow, BoldItalicFace) {
    // QFontInfo reports the font actually matched, so this checks that a bold italic face was
    // found, not merely requested.
    const QFontInfo face(Widget("Label3")->font());
    EXPECT_TRUE(face.bold());
    EXPECT_TRUE(face.italic());
}

}  // namespace
}  // namespace pomrin::testing
