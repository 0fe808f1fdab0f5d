#pragma once
// What the tests that drive the game straight through the run time share:
// a game with every screen, a player's click, and a story's whole text.
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "game/screens.h"

namespace pomrin::testing {

class GameTest : public ::testing::Test {
protected:
    GameTest() { RegisterScreens(app); }

    // A click as the player makes it: on a shown screen, on a control that
    // can be reached.
    void ClickOn(std::string_view screen, std::string_view control, int index = -1) {
        Form& form = app.Screen(screen);
        ASSERT_TRUE(form.IsVisible()) << screen;
        Control& c = form.C(control, index);
        ASSERT_TRUE(form.UsableInWindow(c)) << c.FullName();
        app.Click(form, c);
    }

    App app;
};

// A second-year chapter started from the title, its messages kept.
class SecondYearTest : public GameTest {
protected:
    void SetUp() override {
        app.SetTranscript(&transcript);
        app.Start();
        ClickOn("Form1", "Command2");
        hub = &app.Screen("Form3");
    }

    // A week's training on one ability, one point a day (美術: nobody
    // speaks).
    void Train(int ability = 7) {
        for (int day = 0; day < 5; ++day) app.Rnd().Force(0);
        ClickOn("Form3", "Command1", ability);
    }
    // A skating weekend click; the draw picks its outcome (0.04: only 運 + 1,
    // 0.01: only 鯛子's affection + 2).
    void Skate(double draw = 0.04) {
        app.Rnd().Force(draw);
        ClickOn("Form3", "Command2", 4);
    }
    // Whole weeks of training and two skating days.
    void PlayWeeks(int weeks, int ability = 7, double draw = 0.04) {
        for (int w = 0; w < weeks; ++w) {
            Train(ability);
            Skate(draw);
            Skate(draw);
        }
    }

    std::ostringstream transcript;
    Form* hub = nullptr;
};

// Every control of a loaded screen with all it holds, a line each, to see
// that nothing changed.
inline std::string Snapshot(Form& form) {
    std::ostringstream out;
    for (const Control& c : form.Controls()) {
        out << c.FullName() << " [" << c.Caption << "][" << c.Text << "] " << c.Visible << c.Enabled << c.Value << ' '
            << c.ListIndex << ' ' << c.Mark;
        for (const std::string& item : c.Items) out << " {" << item << '}';
        out << '\n';
    }
    return out.str();
}

inline std::string Joined(std::span<const std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    return text;
}

}  // namespace pomrin::testing
