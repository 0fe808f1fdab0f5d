// The roulette quest at the edges of its 16-bit values, which no replay can
// reach in a game: every value saturates, so a huge attack still wins and
// a huge enemy is never turned into a fallen one. The quest is opened from
// the second-year screen as ラツミ's request does; each case then sets the
// values directly.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "minigames/form4.h"
#include "tests/game_test.h"

namespace pomrin::testing {
namespace {

using Values = std::vector<std::pair<const char*, int>>;

struct Edge {
    const char* name;
    bool secondMonster;  // Image1 shown: the second monster is here
    Values set;
    std::vector<double> draws;
    const char* button;  // the command clicked
    int item;            // the item selected first (Command4)
    Values expected;
    std::vector<std::pair<const char*, const char*>> shown;  // captions of labels
    const char* said;     // a message that must show
    const char* notSaid;  // and one that must not
};

const Edge kEdges[] = {
    {"wand heals the second monster up to the limit without a win", true, {{"EnemyHP", 32760}}, {}, "Command4", 2,
     {{"EnemyHP", 32767}, {"BattleOver", 0}}, {{"Label1", "32767"}}, nullptr, "WIN"},
    {"rampage doubles the attack power up to the limit and the hit wins", false, {{"StoneCount", 1}, {"HeroPower", 20000}},
     {0.01}, "Command4", 3, {{"BattleOver", 1}, {"HeroPower", 4}}, {}, "msg: ぷにるんに32767のダメージを与えた！\n",
     nullptr},
    {"a critical hit beyond the range still wins", false, {{"HeroPower", 20000}}, {0}, "Command2", -1,
     {{"BattleOver", 1}, {"EnemyHP", 80}}, {}, "WIN", nullptr},
    {"the item count stops at the limit", false, {{"ItemUses", 32767}}, {}, "Command4", -1, {{"ItemUses", 32767}}, {}, nullptr,
     nullptr},
};

class RouletteQuest : public SecondYearTest, public ::testing::WithParamInterface<Edge> {};

TEST_P(RouletteQuest, ValuesSaturateAtTheirEdges) {
    const Edge& edge = GetParam();
    Form4& quest = app.Screen<Form4>();
    quest.C("Label3").Caption = "65";
    hub->Hide();
    quest.Show();
    quest.C("Image1").Visible = edge.secondMonster;
    for (const auto& [name, value] : edge.set) *quest.Variable(name) = Int16(value);
    for (double draw : edge.draws) app.Rnd().Force(draw);
    quest.C("List1").ListIndex = edge.item;
    ClickOn("Form4", edge.button);
    for (const auto& [name, value] : edge.expected) EXPECT_EQ(*quest.Variable(name), value) << name;
    for (const auto& [label, caption] : edge.shown) EXPECT_EQ(quest.C(label).Caption, caption) << label;
    if (edge.said) {
        EXPECT_NE(transcript.str().find(edge.said), std::string::npos) << edge.said;
    }
    if (edge.notSaid) {
        EXPECT_EQ(transcript.str().find(edge.notSaid), std::string::npos) << edge.notSaid;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, RouletteQuest, ::testing::ValuesIn(kEdges), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

}  // namespace
}  // namespace pomrin::testing
