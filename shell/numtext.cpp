#include "shell/numtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pomrin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal at the front of text: an optional minus sign,
// digits with at most one point and at least one digit, and, when allowed,
// an exponent. 0 when text does not start with one.
std::size_t DecimalLength(std::string_view text, bool exponent) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
    }
    if (!digits) return 0;
    if (exponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        const std::size_t first = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > first) i = j;
    }
    return i;
}

// The double nearest to a decimal that DecimalLength accepted whole, read
// the same way whatever locale the process runs in. Null when it lies
// beyond the largest double; a value too small to hold reads as zero.
std::optional<double> DecimalValue(std::string_view decimal) {
    std::istringstream in{std::string(decimal)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail()) {
        if (std::abs(value) > 1) return std::nullopt;  // the stream gave the largest double
        // Below the smallest normal double one C++ library fails with the
        // nearest value and another reads it without failing: keep it.
        if (value == 0) value = decimal.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Takes the character at the front of text if it is one of the two forms
// given (an ASCII one and its full-width twin).
bool Take(std::string_view& text, char ascii, std::string_view wide) {
    if (!text.empty() && text.front() == ascii) {
        text.remove_prefix(1);
        return true;
    }
    if (text.starts_with(wide)) {
        text.remove_prefix(wide.size());
        return true;
    }
    return false;
}

// The significant digits of a finite, non-zero magnitude, as few as read
// back to the same double, and the power of ten of the first of them.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

ShortestDigits Shortest(double magnitude) {
    char buffer[40];
    for (int precision = 0;; ++precision) {
        // d.ddde±x in the C notation; the point may be another character
        // under the process's locale, so only digits are taken from it.
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, magnitude);
        ShortestDigits out;
        const char* p = buffer;
        for (; *p != 'e'; ++p)
            if (IsDigit(*p)) out.digits += *p;
        out.exponent = std::atoi(p + 1);
        std::string plain = out.digits.substr(0, 1) + "." + out.digits.substr(1) + "e" + std::to_string(out.exponent);
        if (precision >= 16 || DecimalValue(plain) == magnitude) {
            while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
            return out;
        }
    }
}

}  // namespace

double ReadNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text.remove_prefix(first);
    const std::size_t length = DecimalLength(text, false);
    if (length == 0) return 0;
    return DecimalValue(text.substr(0, length)).value_or(0);
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (text.empty() || DecimalLength(text, true) != text.size()) return std::nullopt;
    return DecimalValue(text);
}

std::optional<double> ParseTypedAmount(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (Take(text, '-', "－"))
        negative = true;
    else
        Take(text, '+', "＋");
    // The digits and the point in ASCII.
    std::string plain;
    bool point = false;
    while (!text.empty()) {
        if (Take(text, '.', "．")) {
            if (point) return std::nullopt;
            point = true;
            plain += '.';
        } else if (IsDigit(text.front())) {
            plain += text.front();
            text.remove_prefix(1);
        } else if (text.size() >= 3 && text.substr(0, 2) == "\xEF\xBC" &&
                   static_cast<unsigned char>(text[2]) >= 0x90 && static_cast<unsigned char>(text[2]) <= 0x99) {
            plain += static_cast<char>('0' + (static_cast<unsigned char>(text[2]) - 0x90));  // ０ to ９
            text.remove_prefix(3);
        } else {
            return std::nullopt;
        }
    }
    if (DecimalLength(plain, false) != plain.size() || plain.empty()) return std::nullopt;
    const auto value = DecimalValue(plain);
    if (!value) return std::nullopt;  // beyond the largest double
    return negative ? -*value : *value;
}

std::string FormatInt(long long value) { return std::to_string(value); }

std::string FormatNumber(double value) {
    if (!std::isfinite(value)) throw std::domain_error("a number that is not finite cannot be shown");
    if (value == 0) return "0";  // also -0
    // Whole numbers that a double holds exactly, the usual case, directly.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) return FormatInt(static_cast<long long>(value));
    const auto [digits, exponent] = Shortest(std::abs(value));
    std::string text = value < 0 ? "-" : "";
    if (exponent < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        text += digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        text += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return text;
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode rounds halves to even
}

double IntPart(double value) { return std::floor(value); }

}  // namespace pomrin
