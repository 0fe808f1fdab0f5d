#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "shell/int16.h"

namespace pomrin {

class App;
class Form;

// How one screen opens another without knowing its controls: each opener
// sets the screen up with what it is given and shows it. An opener that
// takes `leaving` hides that screen just before the new one shows.

// The title's two chapters.
void OpenFirstYear(App& app);
void OpenSecondYear(App& app);

// The minigames the second-year chapter opens.
void OpenRouletteQuest(App& app, Form& leaving);
void OpenBallBattle(App& app, Form& leaving);
void OpenGhostTest(App& app, Form& leaving);
// The delinquent battle, the player's モコーポイント as the hero's budget.
void OpenDelinquentBattle(App& app, Form& leaving, Int16 points);

// The two date screens: the first with the three partners and ぷにみ
// (portraits 1 to 4), the second with the three partners (1 to 3).
enum class DateWindow { First, Second };
// The portraits listed show and every other one hides; the story is told
// piece by piece, then the date opens above the screen that called it.
void OpenDate(App& app, DateWindow window, std::initializer_list<int> portraits,
              std::span<const std::string_view> story);

// The prize light novel's first page.
void OpenNovel(App& app, Form& leaving);

}  // namespace pomrin
