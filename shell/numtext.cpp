#include "shell/numtext.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>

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

std::optional<double> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (!StartsLikeNumber(text)) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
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
