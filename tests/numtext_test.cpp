/*
 * Pins down the number text and number types the shell relies on: ReadNumber's lenient prefix
 * reading of captions, ParseTypedAmount's text-box rule, FormatNumber's exponent-free shortest
 * digits, ParseDecimal's strict whole-string reading, half-to-even rounding, the saturating Int16
 * and RandomSource's forced and seeded draws. Every test is table driven. Each failure message
 * carries its input, so a broken row can be found at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "shell/int16.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

// ReadNumber takes the longest leading number and ignores what follows. "12abc" gives 12, and
// "2.5e3" gives 2.5 because no exponent is read. A leading plus, a lone minus, an empty caption
// and a value too large for a double all give 0.
TEST(NumberText, ReadsCaptionsAsNumbers) {
    const std::pair<std::string, double> cases[] = {
        {"10", 10}, {"-100", -100}, {"1.5", 1.5}, {" 7", 7}, {"", 0},
        {"Label2(2)", 0}, {"4月", 4}, {"+3", 0}, {"-", 0}, {".5", 0.5},
        {"2.5e3", 2.5}, {"1" + std::string(400, '0'), 0}, {"12abc", 12}, {"-0.5x", -0.5},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ReadNumber(text), expected) << text;
}

TEST(NumberText, TypedAmountsFollowTheBoxRule) {
    // Ten thousand nines is far past any double, so both the plain and the negated form must be
    // refused. Yet "0.000" followed by them is 0.000999…9, which rounds to the double nearest
    // 0.001.
    const std::string digits(10000, '9');
    // A value so small that it underflows; negated, it must come back as negative zero rather than
    // be refused.
    const std::string zeros = "0." + std::string(400, '0') + "1";
    // Only ASCII spaces around the amount are trimmed. Full-width digits, signs and points count
    // as their ASCII forms. Tabs, newlines, a full-width space, exponents, grouping, units,
    // embedded nulls and a cut UTF-8 sequence all refuse.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"100", 100},           {"0", 0},               {" 80 ", 80},           {"  -50", -50},
        {"+7", 7},              {"１００", 100},        {"＋１２．５", 12.5},   {"－５０", -50},
        {"-0", -0.0},           {"5.", 5},              {".5", 0.5},            {"１.５", 1.5},
        {"0101", 101},          {"-" + zeros, -0.0},    {"", std::nullopt},     {"   ", std::nullopt},
        {"abc", std::nullopt},  {"1e2", std::nullopt},  {"1.2.3", std::nullopt}, {"0x10", std::nullopt},
        {"∞", std::nullopt},    {"inf", std::nullopt},  {"nan", std::nullopt},  {"+", std::nullopt},
        {".", std::nullopt},    {"-.", std::nullopt},   {"--1", std::nullopt},  {"+-1", std::nullopt},
        {"- 5", std::nullopt},  {"1 000", std::nullopt}, {"1,000", std::nullopt}, {"　80", std::nullopt},
        {"\t80", std::nullopt}, {"80\n", std::nullopt}, {"100円", std::nullopt}, {"😀", std::nullopt},
        {std::string("8\0", 2), std::nullopt},           {"\xEF\xBC", std::nullopt},
        {digits, std::nullopt}, {"-" + digits, std::nullopt}, {"0.000" + digits, 0.001},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = ParseTypedAmount(text);
        EXPECT_EQ(value.has_value(), expected.has_value()) << text.substr(0, 20);
        if (value && expected) {
            EXPECT_EQ(*value, *expected) << text.substr(0, 20);
            // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared separately to
            // prove that "-0" and the underflowed negative amount stay negative.
            EXPECT_EQ(std::signbit(*value), std::signbit(*expected)) << text.substr(0, 20);
        }
    }
}

TEST(NumberText, WritesIntegersAndShortestDoubles) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-100), "-100");
    EXPECT_EQ(FormatInt(32767), "32767");
    // Negative zero prints as "0". 0x1p60 is exactly 1152921504606846976 but prints as
    // 1152921504606847000. 5e-324 prints as 323 zeros after the point, then 5.
    const std::pair<double, std::string> cases[] = {
        {12, "12"}, {1.5, "1.5"}, {-0.0, "0"}, {-50, "-50"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"}, {196, "196"},
        // Shortest digits that read back the same, then written out in full.
        {1e30, "1000000000000000000000000000000"}, {0x1p60, "1152921504606847000"},
        {1e-5 + 1e-20, "0.000010000000000000011"}, {-2.5e-3, "-0.0025"}, {0.1, "0.1"},
        {123456.789e3, "123456789"}, {5e-324, "0." + std::string(323, '0') + "5"},
        {std::numeric_limits<double>::max(), "17976931348623157" + std::string(292, '0')},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatNumber(value), text) << text;
        // Each text must also read back through ReadNumber to the same value; the largest double's
        // 309 digits stay in range. The ternary maps -0.0 to 0 because it is written as "0".
        EXPECT_EQ(ReadNumber(FormatNumber(value)), value == 0 ? 0 : value) << text;
    }
    // Infinity and NaN have no digits to write, so FormatNumber throws domain_error instead of
    // returning text.
    for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(FormatNumber(value), std::domain_error) << value;
}

// Unlike ReadNumber, ParseDecimal takes the whole string or nothing. Exponents are allowed, but a
// plus sign, any blank, hex, inf and nan all refuse. "1e400" overflows to nullopt, while "1e-400"
// underflows to 0.
TEST(NumberText, ReadsWholeDecimalsStrictly) {
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"0.25", 0.25}, {".5", 0.5}, {"1e-5", 1e-5}, {"2.5E+3", 2500}, {"-7", -7}, {"5.", 5},
        {"1e400", std::nullopt}, {"1e-400", 0}, {"", std::nullopt}, {"+1", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x1p3", std::nullopt}, {"1e", std::nullopt},
        {" 1", std::nullopt}, {"1 ", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDecimal(text), expected) << text;
}

// Exact halves go to the even neighbour (85.5 to 86, 86.5 to 86), and anything else goes to the
// nearest integer. -0.5 becomes zero, whose sign EXPECT_EQ cannot see.
TEST(NumberText, RoundsHalvesToEven) {
    const std::pair<double, double> cases[] = {
        {7.5, 8}, {6.5, 6}, {85.5, 86}, {86.5, 86}, {0.5, 0}, {1.5, 2}, {-0.5, -0}, {-1.5, -2}, {2.4999, 2},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    EXPECT_EQ(IntPart(10.5), 10);
    // IntPart floors rather than truncates, so -1.5 gives -2.
    EXPECT_EQ(IntPart(-1.5), -2);
}

TEST(Int16Type, ConversionsSayTheirRoundingAndSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // value, Floor, Trunc, RoundHalfEven
    const std::tuple<double, int, int, int> cases[] = {
        {0.0, 0, 0, 0},          {2.5, 2, 2, 2},           {3.5, 3, 3, 4},
        {-1.5, -2, -1, -2},      {-2.5, -3, -2, -2},       {195.5, 195, 195, 196},
        {194.5, 194, 194, 194},  {32767.4, 32767, 32767, 32767},
        {32767.5, 32767, 32767, 32767},                    {-32768.5, -32768, -32768, -32768},
        {-32769.0, -32768, -32768, -32768},                {40000.0, 32767, 32767, 32767},
        {1e10, 32767, 32767, 32767},                       {-1e300, -32768, -32768, -32768},
        {inf, 32767, 32767, 32767},                        {-inf, -32768, -32768, -32768},
        {nan, 0, 0, 0},
    };
    for (const auto& [value, floor, trunc, even] : cases) {
        EXPECT_EQ(Int16::Floor(value), floor) << value;
        EXPECT_EQ(Int16::Trunc(value), trunc) << value;
        EXPECT_EQ(Int16::RoundHalfEven(value), even) << value;
    }
}

TEST(Int16Type, ArithmeticSaturatesAtBothEnds) {
    struct Case {
        int start;
        char op;
        long long operand;
        int expected;
    };
    // Results clamp rather than wrap, even past 64 bits. 3 times 2 to the 62 overflows long long
    // and still gives 32767, and -32768 times -1 would be 32768 and gives 32767.
    const Case cases[] = {
        {32760, '+', 50, 32767},           {-32700, '-', 100, -32768},      {-32768, '-', 1, -32768},
        {32767, '+', 1LL << 40, 32767},    {-32768, '+', -(1LL << 40), -32768},
        {20000, '*', 2, 32767},            {-20000, '*', 2, -32768},        {32767, '*', -1, -32767},
        {-32768, '*', -1, 32767},          {3, '*', 1LL << 62, 32767},      {-3, '*', 1LL << 62, -32768},
        {100, '+', -150, -50},
    };
    for (const Case& c : cases) {
        Int16 value = c.start;
        if (c.op == '+') value += c.operand;
        if (c.op == '-') value -= c.operand;
        if (c.op == '*') value *= c.operand;
        EXPECT_EQ(value, c.expected) << c.start << ' ' << c.op << ' ' << c.operand;
    }
    // Built from integers of any width, and from sums done in int.
    EXPECT_EQ(Int16(40000LL), 32767);
    EXPECT_EQ(Int16(-40000), -32768);
    // ~0ULL is the largest unsigned long long, so it must clamp to 32767 rather than be read as
    // -1.
    EXPECT_EQ(Int16(~0ULL), 32767);
    const Int16 a = 30000, b = 30000;
    // a + b is computed in int as 60000 before the conversion, which then clamps it.
    EXPECT_EQ(Int16(a + b), 32767);
    // Halving with halves to even.
    const std::pair<int, int> halves[] = {{3, 2}, {5, 2}, {4, 2}, {1, 0}, {-3, -2}, {-5, -2}, {32767, 16384}};
    // HalveEven sends an odd value's half to even: 3 gives 2 (from 1.5), 5 gives 2 (from 2.5) and
    // 32767 gives 16384 (from 16383.5).
    for (const auto& [value, half] : halves) EXPECT_EQ(HalveEven(value), half) << value;
}

TEST(Random, RollsFollowTheirRounding) {
    RandomSource random;
    // value, PercentRoll(3), PercentRoll(4), FloorRoll(4)
    const std::tuple<double, int, int, int> cases[] = {
        {0.0, 0, 0, 0}, {0.125, 0, 0, 0}, {0.135, 2, 2, 1}, {0.5, 2, 2, 2},
        {0.995, 1, 0, 3}, {0.999, 1, 0, 3}, {0.015, 2, 2, 1}, {0.025, 2, 2, 2},
    };
    for (const auto& [value, percent3, percent4, floor4] : cases) {
        // The same value is forced three times because each of the three rolls below consumes one
        // forced draw.
        random.Force(value);
        random.Force(value);
        random.Force(value);
        EXPECT_EQ(random.PercentRoll(3), percent3) << value;
        EXPECT_EQ(random.PercentRoll(4), percent4) << value;
        EXPECT_EQ(random.FloorRoll(4), floor4) << value;
    }
}

// Only finite values in [0, 1) can be forced; -0.5, 1.0, 2.0, NaN and infinity throw
// invalid_argument.
TEST(Random, RefusesValuesItCannotDraw) {
    RandomSource random;
    for (double value : {-0.5, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
        EXPECT_THROW(random.Force(value), std::invalid_argument) << value;
    random.Force(0.0);
    random.Force(0.9999);
    // Forced values come back in the order they were forced, and both ends of the allowed range
    // are accepted.
    EXPECT_EQ(random.Next(), 0.0);
    EXPECT_EQ(random.Next(), 0.9999);
}

TEST(Random, SameSequenceWithoutReseedAndFixedSeedsRepeat) {
    RandomSource a, b;
    // Two fresh sources draw the same sequence without any reseed, and each value lies in [0, 1).
    for (int i = 0; i < 100; ++i) {
        const double value = a.Next();
        EXPECT_EQ(value, b.Next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
    RandomSource c, d;
    c.FixSeed(7);
    d.FixSeed(7);
    // With the seed fixed, Reseed restarts both sources from the same point, so their next draws
    // match.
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
