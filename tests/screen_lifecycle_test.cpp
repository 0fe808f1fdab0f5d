// The forms run time's screen life cycle, close boxes and the program's end,
// on small screens made for the test.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "shell/app.h"

namespace pomrin {
namespace {

// No sizes or positions are given, so every control takes the defaults; Command1 is element 0 of a
// control array.
const FormDesign kDesign{
    .name = "Probe",
    .caption = "probe",
    .controls = {
        {.kind = Kind::Label, .name = "Label1", .caption = "1"},
        {.kind = Kind::CommandButton, .name = "Command1", .index = 0, .caption = "go"},
        {.kind = Kind::CheckBox, .name = "Check1", .caption = "c"},
    },
};

// Counts its events; Initialize touches a control, which loads the screen.
class Probe : public Form {
public:
    // Only Command1 element 0 and Check1 are bound, and both lead to the same counting path.
    explicit Probe(App& app)
        : Form(app, kDesign, {On("Command1", 0, 0, &Probe::Clicked), On("Check1", &Probe::Checked)}) {
        // Expose makes Counter readable by name through Variable.
        Expose("Counter", Counter);
    }
    // A member, not a control, so it keeps its value across Unload.
    Int16 Counter;
    int initializes = 0, loads = 0, clicks = 0;
    // Each test installs its own click behaviour here; when empty, a click only counts.
    std::function<void(Probe&)> onClick;

protected:
    void Initialize() override {
        ++initializes;
        // Touching a control during Initialize loads the screen, so creation alone already leaves
        // loads at 1.
        C("Label1").Caption = "from initialize";
    }
    void Load() override { ++loads; }

private:
    void Clicked(int) { Checked(); }
    void Checked() {
        ++clicks;
        if (onClick) onClick(*this);
    }
};

// Form1 is the entry and Form3 the hub, both Probe screens. Only Form1's factory records its
// pointer, which stays null until Form1 is created.
struct Fixture : ::testing::Test {
    App app;
    Probe* probe = nullptr;
    void SetUp() override {
        app.SetEntry("Form1");
        app.SetHub("Form3");
        app.Register("Form1", [this](App& a) {
            auto p = std::make_unique<Probe>(a);
            probe = p.get();
            return p;
        });
        app.Register("Form3", [](App& a) { return std::make_unique<Probe>(a); });
    }
};

TEST_F(Fixture, CreationInitializesOnceAndTouchingAControlLoadsInsideIt) {
    // Screens are created on first request, not at registration.
    EXPECT_EQ(app.Find("Form1"), nullptr);
    Form& form = app.Screen("Form1");
    EXPECT_EQ(probe->initializes, 1);
    EXPECT_EQ(probe->loads, 1);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_FALSE(form.IsVisible());
    EXPECT_EQ(form.C("Label1").Caption, "from initialize");
    // A second request reuses the same screen, so Initialize still ran only once.
    app.Screen("Form1");
    EXPECT_EQ(probe->initializes, 1);
}

TEST_F(Fixture, UnloadKeepsVariablesAndTheNextTouchReloadsFromTheDesign) {
    Form& form = app.Screen("Form1");
    form.Show();
    probe->Counter = 41;
    form.C("Label1").Caption = "changed";
    form.Hide();
    EXPECT_EQ(form.C("Label1").Caption, "changed");  // hiding keeps everything
    form.Unload();
    EXPECT_FALSE(form.IsLoaded());
    // Unload drops the controls but keeps the form object and its variables.
    EXPECT_EQ(form.Peek("Label1"), nullptr);
    EXPECT_EQ(*form.Variable("Counter"), 41);
    EXPECT_EQ(form.C("Label1").Caption, "1");  // touched: loaded again, hidden
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_FALSE(form.IsVisible());
    EXPECT_EQ(probe->loads, 2);
}

TEST_F(Fixture, AHandlerRunsOnAfterUnloadingItsScreenUnlessItStops) {
    std::ostringstream transcript;
    app.SetTranscript(&transcript);
    app.Start();
    // The handler unloads its own screen and then reloads it hidden. No screen is visible when the
    // click ends, so the program ends and later clicks are ignored.
    probe->onClick = [](Probe& p) {
        p.Unload();
        p.C("Label1").Caption = "touched after unload";  // loads again, hidden
    };
    app.Click(*probe, probe->C("Command1", 0));
    EXPECT_TRUE(probe->IsLoaded());
    EXPECT_FALSE(probe->IsVisible());
    EXPECT_TRUE(app.Ended());  // nothing visible at the end of the click
    app.Click(*probe, probe->C("Command1", 0));
    EXPECT_EQ(probe->clicks, 1);  // no events after the end
}

TEST_F(Fixture, StopThisClickEndsOnlyTheRunningClick) {
    app.Start();
    probe->onClick = [](Probe& p) {
        p.Counter = 1;
        // StopClick ends just this handler; the change made before the throw stays and the program
        // keeps running.
        throw StopClick{};
    };
    app.Click(*probe, probe->C("Command1", 0));
    EXPECT_EQ(probe->Counter, 1);
    EXPECT_FALSE(app.Ended());
    probe->onClick = nullptr;
    app.Click(*probe, probe->C("Check1"));
    EXPECT_EQ(probe->C("Check1").Value, 1);  // a check box toggles before its click
    EXPECT_EQ(probe->clicks, 2);
}

TEST_F(Fixture, CloseBoxBringsBackAHiddenHubOrEndsTheProgram) {
    app.Start();
    Form& hub = app.Screen("Form3");
    hub.Hide();  // loaded, hidden: a story screen is in front of it
    // Closing the entry screen unloads it and brings back the hidden hub instead of ending;
    // closing the visible hub then ends the program.
    app.CloseBox(*probe);
    EXPECT_FALSE(probe->IsLoaded());
    EXPECT_TRUE(hub.IsVisible());
    EXPECT_FALSE(app.Ended());
    app.CloseBox(hub);
    EXPECT_TRUE(app.Ended());
}

TEST_F(Fixture, AFaultInAHandlerEndsTheProgramNamingScreenControlAndFault) {
    app.Start();
    probe->onClick = [](Probe& p) { p.C("Label9").Caption = "no such label"; };
    // EXPECT_EXIT runs the click in a child process. The child must exit with code 70 after
    // writing the screen, the control with its index and the fault to standard error.
    EXPECT_EXIT(app.Click(*probe, probe->C("Command1", 0)), ::testing::ExitedWithCode(70),
                "pomrin: fault in Probe Command1\\(0\\): Probe has no control Label9\n");
}

TEST_F(Fixture, AControlHeldAcrossAnUnloadIsTheReloadedScreensControl) {
    app.Start();
    std::string seen;
    probe->onClick = [&seen](Probe& p) {
        // The reference is taken before the unload, yet after the reload it reads the design
        // caption and writes to the live control.
        Control& held = p.C("Label1");
        held.Caption = "changed before the unload";
        p.Unload();
        EXPECT_EQ(p.Peek("Label1"), nullptr);
        p.C("Command1", 0);  // loads the screen afresh
        seen = held.Caption;
        held.Caption = "written after the reload";
    };
    app.Click(*probe, probe->C("Command1", 0));
    EXPECT_EQ(seen, "1");  // the design value
    EXPECT_EQ(probe->C("Label1").Caption, "written after the reload");
}

TEST_F(Fixture, StringAndArrayVariablesArePrintable) {
    struct Listed : Form {
        explicit Listed(App& app) : Form(app, kDesign, {}) {
            Expose("Name", name);
            // Power is exposed with base 1, so indexes 1 and 2 exist while 0 and 3 refuse. Item
            // has no base given, and its index 1 is the second element.
            Expose("Power", power, 1);
            Expose("Item", items);
        }
        std::string name = "ぷにるん";
        std::array<Int16, 2> power{Int16(4), Int16(-8)};
        std::array<std::string, 2> items{"餌", "靴"};
    };
    App game;
    Listed listed(game);
    EXPECT_EQ(listed.VariableText("Name"), "ぷにるん");
    EXPECT_EQ(listed.VariableText("Power", 1), "4");
    EXPECT_EQ(listed.VariableText("Power", 2), "-8");
    EXPECT_EQ(listed.VariableText("Power", 0), std::nullopt);
    EXPECT_EQ(listed.VariableText("Power", 3), std::nullopt);
    EXPECT_EQ(listed.VariableText("Item", 1), "靴");
    // A scalar refuses any index, and an unknown name refuses too.
    EXPECT_EQ(listed.VariableText("Name", 0), std::nullopt);
    EXPECT_EQ(listed.VariableText("Nothing"), std::nullopt);
}

}  // namespace
}  // namespace pomrin
