// The monkey in the suite: from every replay's half-way and final state,
// random lines over every screen, each checked as it runs (see monkey.h).
// Together the runs must reach every screen and both items of the second
// year.
#include "tests/monkey.h"

namespace pomrin::testing {
namespace {

TEST(Monkey, RandomPlayFromEveryStateKeepsTheGameSound) {
    std::set<std::string> shown, items;
    unsigned seed = 1;
    for (const std::string& name : ScriptNames()) {
        for (double keep : {0.5, 1.0}) {
            const MonkeyRun run = PlayMonkey(Prefix(name, keep), seed++, 400);
            ASSERT_FALSE(::testing::Test::HasFailure()) << name << " seed " << seed - 1 << "\n" << run.script;
            shown.insert(run.screensShown.begin(), run.screensShown.end());
            items.insert(run.itemsHeld.begin(), run.itemsHeld.end());
        }
    }
    App app;
    RegisterScreens(app);
    for (const std::string& screen : app.ScreenNames()) EXPECT_EQ(shown.count(screen), 1u) << screen << " never shown";
    EXPECT_EQ(items, (std::set<std::string>{"Label11", "Label14"}));
}

}  // namespace
}  // namespace pomrin::testing
