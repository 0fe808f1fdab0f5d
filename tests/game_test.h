#pragma once
// What the tests that drive the game straight through the run time share:
// a game with every screen, a player's click, and a story's whole text.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "app/screens.h"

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

inline std::string Joined(std::span<const std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    return text;
}

}  // namespace pomrin::testing
