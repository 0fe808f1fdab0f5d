#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pomrin {

// Reads a caption as a number: the leading number of the text (blanks before
// it allowed), 0 when the text does not start with one.
double ReadNumber(std::string_view text);

// A whole text that is one decimal number: an optional minus sign, digits
// with at most one point, an optional exponent (0.25, .5, 1e-5, -2.5E+3).
// Null for anything else, and for a number beyond the largest double.
std::optional<double> ParseDecimal(std::string_view text);

// An amount the player types into a box: ASCII blanks around an optional
// sign (+, -, ＋ or －) and digits, ASCII or full-width, with at most one
// point (. or ．) and at least one digit. Its value is that decimal; any
// other text, an empty one included, is no amount. So is a number too
// large for a double.
std::optional<double> ParseTypedAmount(std::string_view text);

// Plain decimal digits, a minus sign when negative, no leading blank.
std::string FormatInt(long long value);

// The shortest decimal form that reads back as the same double, written
// out with its point (1.5, 12, -100, 0.00001, 1e30 as 1 and thirty zeros).
// A number that is not finite has no such form and is refused with
// std::domain_error: the game never shows one.
std::string FormatNumber(double value);

// Rounds to the nearest integer, halves to even (8.5 -> 8, 85.5 -> 86).
double RoundHalfEven(double value);

// The integer part, rounding down (-1.5 -> -2).
double IntPart(double value);

}  // namespace pomrin
