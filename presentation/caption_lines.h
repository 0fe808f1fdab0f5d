#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pomrin::presentation {

// Where a line of text may end: after each position returned (counted in
// UTF-16 units, the text's end included). Japanese text may break between
// most characters, but never before a small kana, a long-vowel mark, a
// closing bracket or 、。！？, never after an opening bracket, and never
// inside a run of Latin letters and digits; blanks stay at the end of the
// line they close.
std::vector<std::size_t> LineBreaks(std::u16string_view text);

// The width of a piece of text as a front draws it, in pixels.
using Measure = std::function<double(std::u16string_view)>;

// The lines a caption shows in a box of the given width. A line breaks after
// an ideographic space or a blank where it has one ("モコー　ポイント" gives
// "モコー" and "ポイント"); only a run without blanks that is wider than the
// box breaks elsewhere, where Japanese text may break. Explicit line breaks
// are kept; lines lose their trailing blanks.
std::vector<std::u16string> WrapCaption(std::u16string_view caption, const Measure& measure, double width);

// A one-line caption a little wider than its room (by up to 15 %) is drawn
// narrower to fit rather than cut off at its end: the width to draw it at,
// in whole percent (100: as it is).
int Stretch(double wide, double room);

}  // namespace pomrin::presentation
