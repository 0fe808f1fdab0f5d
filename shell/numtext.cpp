#include "shell/numtext.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <string>

namespace pomrin {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// from_chars accepts neither a leading '+' nor infinities we never write;
// keep both out so only plain decimal numbers are read.
bool StartsLikeNumber(std::string_view text) {
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    return i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
}

}  // namespace

double ReadNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text.remove_prefix(first);
    if (!StartsLikeNumber(text)) return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    return ec == std::errc() ? value : 0;
}

namespace {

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

}  // namespace

std::optional<double> ParseTypedAmount(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (Take(text, '-', "－"))
        negative = true;
    else
        Take(text, '+', "＋");
    // The digits and the point in ASCII, for from_chars.
    std::string plain;
    bool point = false, digit = false, wholeDigits = false;
    while (!text.empty()) {
        if (Take(text, '.', "．")) {
            if (point) return std::nullopt;
            point = true;
            plain += '.';
            continue;
        }
        char d = 0;
        if (text.front() >= '0' && text.front() <= '9') {
            d = text.front();
            text.remove_prefix(1);
        } else if (text.size() >= 3 && text.substr(0, 2) == "\xEF\xBC" &&
                   static_cast<unsigned char>(text[2]) >= 0x90 && static_cast<unsigned char>(text[2]) <= 0x99) {
            d = static_cast<char>('0' + (static_cast<unsigned char>(text[2]) - 0x90));  // ０ to ９
            text.remove_prefix(3);
        } else {
            return std::nullopt;
        }
        digit = true;
        if (!point && d != '0') wholeDigits = true;
        plain += d;
    }
    if (!digit) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        if (wholeDigits) return std::nullopt;  // beyond the largest double
        value = 0;                             // a fraction too small to hold
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string FormatInt(long long value) {
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string FormatNumber(double value) {
    if (value == 0) return "0";  // also -0
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed);
    return std::string(buffer.data(), end);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode rounds halves to even
}

double IntPart(double value) { return std::floor(value); }

}  // namespace pomrin
