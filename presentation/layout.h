#pragma once
#include <cstddef>
#include <optional>

#include "presentation/colours.h"
#include "presentation/fonts.h"
#include "shell/design.h"

namespace pomrin::presentation {

// Design units: twips, 15 to a pixel at 96 dpi.
int Px(int twips);

// A box in pixels.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The frame that holds a control: its position in the design's table, or
// none when the control sits on the window itself.
std::optional<std::size_t> ContainerOf(const FormDesign& design, const ControlDesign& control);

// A control's place in pixels within its container (a line: the box its
// two ends span).
Box PlaceOf(const ControlDesign& control);

// The part of a control that its window shows, in pixels of the window's
// inside: a window shows nothing past its edges, and a frame nothing of its
// controls past its own. Empty (all zero) when none of it shows.
Box ShownPart(const FormDesign& design, std::size_t position);

// The window's face: the design's back colour, else the plain face.
Rgb WindowFace(const FormDesign& design);

// The colour a control's caption is written on: a graphical button's face,
// a plain button's, else the control's own back colour, else its nearest
// frame's, else the window's.
Rgb FaceBehind(const FormDesign& design, std::size_t position);

// The grey of the control's caption while it is disabled, on that face.
Rgb DisabledCaptionOf(const FormDesign& design, std::size_t position);

// The control's font, with the screen's default filled in.
ShownFont FontOf(const FormDesign& design, const ControlDesign& control);

// Whether a caption is laid out in lines (caption_lines.h) or on one:
// a button's always wraps, a label's only where the box has room for two
// lines; a one-line label's caption is squeezed a little when it is a
// little too wide. Other controls show their captions as they are.
bool Wraps(const FormDesign& design, const ControlDesign& control);
bool LaidOut(const ControlDesign& control);

// The width a laid-out caption has: a button's inside its bevel, a
// bordered label's inside its border and margin.
int CaptionRoom(const ControlDesign& control);

// The most a text box holds, in UTF-16 units.
std::size_t BoxLimit(const ControlDesign& control);

}  // namespace pomrin::presentation
