#include <gtest/gtest.h>

#include "shell/int16.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

TEST(NumberText, ReadsCaptionsAsNumbers) {
    const std::pair<const char*, double> cases[] = {
        {"10", 10}, {"-100", -100}, {"1.5", 1.5}, {" 7", 7}, {"", 0},
        {"Label2(2)", 0}, {"4月", 4}, {"+3", 0}, {"-", 0}, {".5", 0.5},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ReadNumber(text), expected) << text;
}

TEST(NumberText, TypedTextIsReadStrictly) {
    EXPECT_EQ(ParseNumber("42"), 42);
    EXPECT_EQ(ParseNumber(" -3.25 "), -3.25);
    for (const char* bad : {"", " ", "abc", "4月", "1e5", "+3", "1,000", "0x10", "nan", "inf", "--1"})
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
}

TEST(NumberText, WritesIntegersAndShortestDoubles) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-100), "-100");
    EXPECT_EQ(FormatInt(32767), "32767");
    const std::pair<double, const char*> cases[] = {
        {12, "12"}, {1.5, "1.5"}, {-0.0, "0"}, {-50, "-50"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"}, {196, "196"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text) << text;
}

TEST(NumberText, RoundsHalvesToEven) {
    const std::pair<double, double> cases[] = {
        {7.5, 8}, {6.5, 6}, {85.5, 86}, {86.5, 86}, {0.5, 0}, {1.5, 2}, {-0.5, -0}, {-1.5, -2}, {2.4999, 2},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    EXPECT_EQ(IntPart(10.5), 10);
    EXPECT_EQ(IntPart(-1.5), -2);
}

TEST(Int16Type, SaturatesInsteadOfWrapping) {
    Int16 money = -32700;
    money = money - 100;
    EXPECT_EQ(money, -32768);
    money -= 100;
    EXPECT_EQ(money, -32768);
    Int16 points = 32760;
    points += 50;
    EXPECT_EQ(points, 32767);
    EXPECT_EQ(ToInt16(40000.0), 32767);
    EXPECT_EQ(ToInt16(-1e9), -32768);
    EXPECT_EQ(ToInt16(195.5), 196);
    EXPECT_EQ(ToInt16(194.5), 194);
}

TEST(Random, RollsFollowTheirRounding) {
    RandomSource random;
    // value, PercentRoll(3), PercentRoll(4), FloorRoll(4)
    const std::tuple<double, int, int, int> cases[] = {
        {0.0, 0, 0, 0}, {0.125, 0, 0, 0}, {0.135, 2, 2, 1}, {0.5, 2, 2, 2},
        {0.995, 1, 0, 3}, {0.999, 1, 0, 3}, {0.015, 2, 2, 1}, {0.025, 2, 2, 2},
    };
    for (const auto& [value, percent3, percent4, floor4] : cases) {
        random.Force(value);
        random.Force(value);
        random.Force(value);
        EXPECT_EQ(random.PercentRoll(3), percent3) << value;
        EXPECT_EQ(random.PercentRoll(4), percent4) << value;
        EXPECT_EQ(random.FloorRoll(4), floor4) << value;
    }
}

TEST(Random, SameSequenceWithoutReseedAndFixedSeedsRepeat) {
    RandomSource a, b;
    for (int i = 0; i < 100; ++i) {
        const double value = a.Next();
        EXPECT_EQ(value, b.Next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
    RandomSource c, d;
    c.FixSeed(7);
    d.FixSeed(7);
    c.Reseed();
    d.Reseed();
    EXPECT_EQ(c.Next(), d.Next());
    // a forced value survives a reseed
    c.Force(0.25);
    c.Reseed();
    EXPECT_EQ(c.Next(), 0.25);
}

}  // namespace
}  // namespace pomrin
