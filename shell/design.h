#pragma once
#include <cstdint>
#include <vector>

namespace pomrin {

// A screen's design: every control with its kind, name, index, caption,
// place, size, font, colours and states. Screens declare it as plain data;
// the run time builds the controls' values from it and the window front
// builds the widgets from it.

enum class Kind { Label, CommandButton, TextBox, Frame, PictureBox, Image, CheckBox, ListBox, Line, Shape };

// Labels, images, lines and shapes are drawn on their container itself,
// beneath every other control of it, and let clicks through to the controls
// under them, whatever their order in the table.
constexpr bool DrawnOnContainer(Kind kind) {
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Line || kind == Kind::Shape;
}

enum class Face { Default, Mincho, Gothic, PGothic };

enum class Align { Left, Center, Right };

struct FontSpec {
    Face face = Face::Default;
    double points = 0;  // 0: the screen's default size
    bool bold = false;
    bool italic = false;
};

// Colours as the designs write them, &H00BBGGRR& (blue in the high byte).
using Colour = std::int64_t;
inline constexpr Colour kNoColour = -1;
inline constexpr Colour kLightYellow = 0x0080FFFF;  // the face of graphical buttons

// A control named within its screen: Label1 alone, or Label1(3) in an array.
struct ControlRef {
    const char* name = nullptr;
    int index = -1;  // -1: not part of a control array
};

struct ControlDesign {
    Kind kind = Kind::Label;
    const char* name = "";
    int index = -1;
    const char* caption = "";  // caption, or text for a text box
    // Place and size in twips, relative to the container. A line runs from
    // (left, top) to (left + width, top + height).
    int left = 0, top = 0, width = 0, height = 0;
    ControlRef in = {};  // the frame holding the control, if any
    FontSpec font = {};
    Colour fore = kNoColour;
    Colour back = kNoColour;  // shapes: the fill (none without)
    Align align = Align::Left;
    bool border = false;     // labels: a single border; picture boxes have one anyway
    bool visible = true;
    bool enabled = true;
    bool multiline = false;  // text boxes: wrapping text, no scroll bars
    bool graphical = false;  // buttons: a coloured face (back, light yellow unless given)
    // A compiled-in picture, e.g. ":/punimi.svg". Graphical buttons show it
    // in place of their caption; disabledPicture replaces it while disabled.
    const char* picture = nullptr;
    const char* disabledPicture = nullptr;
    int lineWidth = 1;  // lines and shapes: the border's width in pixels
    // The design lets the control stick out of its window or frame.
    bool overhangs = false;
    // List boxes: the entries it holds at every load.
    std::vector<const char*> items = {};
    // What a screen reader calls a control that has no caption of its own to
    // say it: a text box or a list is named by the label beside it, as a
    // sighted player reads it; a picture by whom it shows (the caption of
    // the label or frame that names them, else a name of its own). A
    // picture named neither way only decorates.
    ControlRef labelledBy = {};
    const char* accessibleName = nullptr;
};

struct FormDesign {
    const char* name = "";
    const char* caption = "";
    int width = 0, height = 0;  // twips, the window's inside
    Colour back = kNoColour;
    const char* picture = nullptr;  // background picture
    FontSpec font = {};             // default face and size of the controls
    std::vector<ControlDesign> controls;
};

}  // namespace pomrin
