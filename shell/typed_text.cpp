/*
 * Converts between UTF-8, code points and UTF-16 units, and applies a text box's rules to text
 * entering it. DecodeAt reads one well-formed sequence and Append writes one code point. Held
 * walks the input with both, turning each undecodable byte into U+FFFD, mapping breaks through
 * BoxCharacter and counting UTF-16 units against BoxLimitFor. TypedText and BoxText differ only in
 * whether an opening byte-order mark is dropped.
 */
#include "shell/typed_text.h"

#include <optional>

namespace pomrin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The well-formed sequence starting at text[at], if there is one.
std::optional<Decoded> DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    char32_t code = 0;
    // Leads 0xC0 and 0xC1 fall to the rejection below, because every two-byte form from them is
    // overlong. So do stray continuation bytes 0x80 to 0xBF and leads from 0xF5 up.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of the text is rejected. The caller then replaces only its
    // lead byte and retries from the next byte.
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return std::nullopt;
        // For E3 81 82, code starts at 3, becomes 0xC1 and then 0x3042.
        code = (code << 6) | (next & 0x3F);
    }
    return Decoded{code, length};
}

// Writes 1 to 4 bytes, depending on the code's size. The codes given here come from DecodeAt,
// U+FFFD, BoxCharacter or a combined surrogate pair, all at most U+10FFFF.
void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Held(std::string_view typed, bool multiline, bool dropMark) {
    const std::size_t limit = BoxLimitFor(multiline);
    std::string held;
    std::size_t units = 0;  // UTF-16 units held so far
    for (std::size_t at = 0; at < typed.size();) {
        const auto decoded = DecodeAt(typed, at);
        char32_t code = decoded ? decoded->code : kReplacement;
        at += decoded ? decoded->length : 1;
        // at equals the decoded length only for a mark that starts at offset 0, so a byte-order
        // mark later in the text is kept.
        if (dropMark && code == kByteOrderMark && decoded && at == decoded->length) continue;
        // The LF of a CR LF pair is skipped so the pair becomes one character, which BoxCharacter
        // then maps from the CR.
        if (code == U'\r' && at < typed.size() && typed[at] == '\n') ++at;  // CR LF: one break
        code = BoxCharacter(code, multiline);
        // A character above U+FFFF takes two units. The count is raised before the test, so a
        // character that would bring a single-line box to 32768 units is dropped, and everything
        // after it too.
        units += code >= 0x10000 ? 2 : 1;
        if (units > limit) break;
        Append(held, code);
    }
    return held;
}

}  // namespace

char32_t BoxCharacter(char32_t code, bool multiline) {
    const bool lineBreak = code == U'\r' || code == U'\n';
    // In a single-line box only CR and LF change; U+2028 and the frame marks pass through
    // unchanged.
    if (!multiline) return lineBreak ? U' ' : code;
    if (lineBreak || code == 0x2028 || code == 0x2029 || code == 0xFDD0 || code == 0xFDD1) return U'\n';
    return code == 0x00A0 ? U' ' : code;
}

std::string TypedText(std::string_view typed, bool multiline) { return Held(typed, multiline, true); }

std::string BoxText(std::string_view text, bool multiline) { return Held(text, multiline, false); }

std::u16string Utf16(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeAt(text, at);
        const char32_t code = decoded ? decoded->code : kReplacement;
        at += decoded ? decoded->length : 1;
        // For U+1F600, 0xF600 gives the high unit 0xD83D and the low unit 0xDE00.
        if (code >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

std::string Utf8(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t code = units[at];
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        const bool pair = high && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF;
        // ++at consumes the low half of the pair.
        if (pair) code = 0x10000 + ((code - 0xD800) << 10) + (units[++at] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF) code = kReplacement;
        Append(text, code);
    }
    return text;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeAt(text, at);
        // Stops at the first bad sequence; an empty text counts as well-formed.
        if (!decoded) return false;
        at += decoded->length;
    }
    return true;
}

}  // namespace pomrin
