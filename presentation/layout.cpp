/*
 * Converts the design's twips to pixels and answers layout questions about one control, found by
 * its row in the design's table. Containers are found by name and index and followed outward until
 * a control sits on the window; places add up along that chain, and clipping and back colours
 * follow it too.
 */
#include "presentation/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "shell/typed_text.h"

namespace pomrin::presentation {

// Rounds to the nearest pixel: 1440 twips give 96, 7 give 0, 8 give 1.
int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

std::optional<std::size_t> ContainerOf(const FormDesign& design, const ControlDesign& control) {
    if (!control.in.name) return std::nullopt;
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (std::string_view(design.controls[i].name) == control.in.name && design.controls[i].index == control.in.index)
            return i;
    return std::nullopt;
}

Box PlaceOf(const ControlDesign& c) {
    // A line's width or height is negative when its second end lies left of or above its first:
    // left 300, width -150 gives left 150 twips and width 150, 10 px each.
    if (c.kind == Kind::Line)
        return {Px(std::min(c.left, c.left + c.width)), Px(std::min(c.top, c.top + c.height)), Px(std::abs(c.width)),
                Px(std::abs(c.height))};
    return {Px(c.left), Px(c.top), Px(c.width), Px(c.height)};
}

namespace {

// A control's box in pixels of the window's inside.
Box InWindow(const FormDesign& design, std::size_t position) {
    Box box = PlaceOf(design.controls[position]);
    // Adds each enclosing frame's place, walking outward to the window.
    for (auto in = ContainerOf(design, design.controls[position]); in; in = ContainerOf(design, design.controls[*in])) {
        const Box frame = PlaceOf(design.controls[*in]);
        box.left += frame.left;
        box.top += frame.top;
    }
    return box;
}

Box Overlap(const Box& a, const Box& b) {
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width), bottom = std::min(a.top + a.height, b.top + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

Box ShownPart(const FormDesign& design, std::size_t position) {
    // Clipped by the window's inside, then by the box each enclosing frame takes; once nothing is
    // left, Overlap keeps yielding the all-zero box.
    Box shown = Overlap(InWindow(design, position), {0, 0, Px(design.width), Px(design.height)});
    for (auto in = ContainerOf(design, design.controls[position]); in; in = ContainerOf(design, design.controls[*in]))
        shown = Overlap(shown, InWindow(design, *in));
    return shown;
}

Rgb WindowFace(const FormDesign& design) { return design.back != kNoColour ? RgbOf(design.back) : kWindowFace; }

Rgb FaceBehind(const FormDesign& design, std::size_t position) {
    const ControlDesign& control = design.controls[position];
    // A plain button is drawn on the plain face whatever its back colour; a graphical one without
    // a colour on light yellow.
    if (control.kind == Kind::CommandButton)
        return control.graphical ? RgbOf(control.back != kNoColour ? control.back : kLightYellow) : kWindowFace;
    // Starts at the control itself, then tries each container outward.
    for (std::optional<std::size_t> at = position; at; at = ContainerOf(design, design.controls[*at]))
        if (design.controls[*at].back != kNoColour) return RgbOf(design.controls[*at].back);
    return WindowFace(design);
}

Rgb DisabledCaptionOf(const FormDesign& design, std::size_t position) {
    return DisabledCaption(FaceBehind(design, position));
}

ShownFont FontOf(const FormDesign& design, const ControlDesign& control) {
    return FontOf(control.font, design.font);
}

bool Wraps(const FormDesign& design, const ControlDesign& control) {
    if (control.kind == Kind::CommandButton) return true;
    // With a 13-pixel line a label needs at least 26 pixels of height, about 390 twips.
    return control.kind == Kind::Label && 2 * LineHeight(FontOf(design, control)) <= Px(control.height);
}

bool LaidOut(const ControlDesign& control) {
    return control.kind == Kind::CommandButton || control.kind == Kind::Label;
}

int CaptionRoom(const ControlDesign& control) {
    // A 1200-twip button has 80 − 2 × 3 = 74 pixels of room.
    const int inset = control.kind == Kind::CommandButton ? 3 : (control.kind == Kind::Label && control.border ? 2 : 0);
    return Px(control.width) - 2 * inset;
}

std::size_t BoxLimit(const ControlDesign& control) { return BoxLimitFor(control.multiline); }

}  // namespace pomrin::presentation
