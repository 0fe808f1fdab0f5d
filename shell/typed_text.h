#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pomrin {

// The most a text box holds, counted in UTF-16 units as the window's edit
// boxes count: a single-line box as much as a one-line edit takes, a
// multi-line box 65,535 (wrapping more would only stall the window).
inline constexpr std::size_t kLineBoxLimit = 32767;
inline constexpr std::size_t kMultiLineBoxLimit = 65535;
constexpr std::size_t BoxLimitFor(bool multiline) { return multiline ? kMultiLineBoxLimit : kLineBoxLimit; }

// What a text box holds once `typed` (UTF-8) is typed or pasted into it in
// place of its text, exactly as the window's edit box then holds it:
// - a byte that does not belong to well-formed UTF-8 becomes U+FFFD, one
//   per byte (an encoded surrogate, a cut or overlong sequence included);
// - a byte-order mark opening the text is dropped (only the first);
// - a single-line box holds one line: each line break (CR LF, CR, LF)
//   becomes a blank;
// - a multi-line box turns CR LF, CR, U+2028, U+2029 and the frame marks
//   U+FDD0, U+FDD1 into LF, and a no-break space into a blank;
// - the text is cut to the box's limit, a character that does not fit
//   whole dropped with the rest.
std::string TypedText(std::string_view typed, bool multiline);

// The same rules for text that is already in a box (the player's edits in
// the window), a byte-order mark kept where it stands:
// BoxText(TypedText(t, m), m) == TypedText(t, m).
std::string BoxText(std::string_view text, bool multiline);

// The character a box holds for one character given to it, the line
// breaks and spaces of the rules above (a CR LF pair is one break, whose
// CR stands for both); every other character stays as it is.
char32_t BoxCharacter(char32_t code, bool multiline);

// Text as UTF-16 units, as captions are measured and broken into lines (a
// byte that does not belong to well-formed UTF-8 read as U+FFFD), and back
// (a lone surrogate written as U+FFFD).
std::u16string Utf16(std::string_view text);
std::string Utf8(std::u16string_view units);

// Whether text is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace pomrin
