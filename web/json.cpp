/*
 * Turns a screen's design into the JSON text the web page builds it from, with a small writer for
 * quoted strings, objects and arrays. DesignJson walks the control table in order, so each entry's
 * array position is the number that frames and the page's events refer to. Each entry mixes design
 * fields converted to pixels with values the presentation layer decides, such as the shown font,
 * the face behind a caption, bevels and the shown part. Values travel as already-serialised text,
 * so Object and Array take JSON, not raw strings.
 */
#include "web/json.h"

#include "presentation/layout.h"
#include "shell/accessible_name.h"
#include "shell/control.h"

#include <cstdio>
#include <string_view>

namespace pomrin::web {
namespace {

using presentation::Px;

// %.17g prints enough digits for a double to read back unchanged, e.g. 9 as 9 and 10.5 as 10.5; 32
// bytes hold its longest output.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string CssColour(const presentation::Rgb& colour) { return Quote(presentation::Css(colour)); }

// kNoColour becomes JSON null; any other value goes through RgbOf and Css and comes out as a
// quoted string.
std::string CssColour(Colour bgr) { return bgr == kNoColour ? "null" : CssColour(presentation::RgbOf(bgr)); }

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Label: return "Label";
        case Kind::CommandButton: return "CommandButton";
        case Kind::TextBox: return "TextBox";
        case Kind::Frame: return "Frame";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Image: return "Image";
        case Kind::CheckBox: return "CheckBox";
        case Kind::ListBox: return "ListBox";
        case Kind::Line: return "Line";
        case Kind::Shape: return "Shape";
    }
    // Reached only by a value outside the listed enumerators.
    return "";
}

std::string_view AlignName(Align align) {
    switch (align) {
        case Align::Left: return "left";
        case Align::Center: return "center";
        case Align::Right: return "right";
    }
    return "";
}

// Default and PGothic both fall through to pgothic, so only three face names reach the page.
std::string_view FaceName(Face face) {
    switch (face) {
        case Face::Mincho: return "mincho";
        case Face::Gothic: return "gothic";
        case Face::Default:
        case Face::PGothic: break;
    }
    return "pgothic";
}

// ":/punimi.svg" names the picture punimi.svg.
std::string Picture(const char* resource) {
    // A missing picture is JSON null rather than an empty string.
    if (!resource) return "null";
    std::string_view name(resource);
    // Only a leading ":/" is stripped; other names are quoted as they stand.
    if (name.starts_with(":/")) name.remove_prefix(2);
    return Quote(name);
}

std::string Font(const FontSpec& wanted, const FontSpec& screen) {
    // FontOf fills in the screen's font where the control leaves it unset; the line height is
    // taken from the font as shown.
    const presentation::ShownFont font = presentation::FontOf(wanted, screen);
    return Object({{"face", Quote(FaceName(font.face))},
                   {"points", Number(font.points)},
                   {"bold", Bool(font.bold)},
                   {"italic", Bool(font.italic)},
                   {"lineHeight", std::to_string(presentation::LineHeight(font))}});
}

int Container(const FormDesign& design, const ControlDesign& control) {
    const auto frame = presentation::ContainerOf(design, control);
    // -1 when the control sits directly on the form, otherwise its frame's position in the control
    // table.
    return frame ? static_cast<int>(*frame) : -1;
}

std::string Box(const presentation::Box& box) {
    return Object({{"left", std::to_string(box.left)},
                   {"top", std::to_string(box.top)},
                   {"width", std::to_string(box.width)},
                   {"height", std::to_string(box.height)}});
}

// How the control is drawn, as the presentation decides for both fronts:
// the face its caption is written on and the caption's grey while disabled,
// a graphical button's bevel, whether its caption wraps and the room it is
// laid out in, a box's limit, and the part of it that its window shows.
std::string Look(const FormDesign& design, std::size_t position) {
    const ControlDesign& c = design.controls[position];
    const presentation::Rgb face = presentation::FaceBehind(design, position);
    const presentation::Bevel bevel = presentation::BevelOf(face);
    // Bevel colours only for graphical controls, room only where the caption is laid out,
    // maxLength only for text boxes; the rest are null.
    return Object({{"face", CssColour(face)},
                   {"grey", CssColour(presentation::DisabledCaptionOf(design, position))},
                   {"light", c.graphical ? CssColour(bevel.light) : "null"},
                   {"shadow", c.graphical ? CssColour(bevel.shadow) : "null"},
                   {"wraps", Bool(presentation::Wraps(design, c))},
                   {"room", presentation::LaidOut(c) ? std::to_string(presentation::CaptionRoom(c)) : "null"},
                   {"maxLength", c.kind == Kind::TextBox ? std::to_string(presentation::BoxLimit(c)) : "null"},
                   {"shown", Box(presentation::ShownPart(design, position))}});
}

}  // namespace

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Values go in verbatim and must already be JSON; a comma precedes every member after the first,
// detected by the text holding more than "{". E.g. {"a","1"},{"b","true"} gives {"a":1,"b":true};
// duplicate names are written twice.
std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members) {
    std::string object = "{";
    for (const auto& [name, value] : members) {
        if (object.size() > 1) object += ',';
        object += Quote(name) + ':' + value;
    }
    return object + '}';
}

// Same rule as Object: an empty vector gives [].
std::string Array(const std::vector<std::string>& elements) {
    std::string array = "[";
    for (const std::string& element : elements) {
        if (array.size() > 1) array += ',';
        array += element;
    }
    return array + ']';
}

// Controls are written in table order so each index matches the position that "in" and the page
// use.
std::string DesignJson(const FormDesign& design) {
    std::vector<std::string> controls;
    for (std::size_t position = 0; position < design.controls.size(); ++position) {
        const ControlDesign& c = design.controls[position];
        const AccessibleRole role = AccessibleRoleOf(design, c);
        controls.push_back(Object({{"kind", Quote(KindName(c.kind))},
                                   {"name", Quote(FullName(c.name, c.index))},
                                   {"left", std::to_string(Px(c.left))},
                                   {"top", std::to_string(Px(c.top))},
                                   {"width", std::to_string(Px(c.width))},
                                   {"height", std::to_string(Px(c.height))},
                                   {"in", std::to_string(Container(design, c))},
                                   {"font", Font(c.font, design.font)},
                                   {"look", Look(design, position)},
                                   {"fore", CssColour(c.fore)},
                                   {"back", CssColour(c.back)},
                                   {"align", Quote(AlignName(c.align))},
                                   {"border", Bool(c.border)},
                                   {"multiline", Bool(c.multiline)},
                                   {"graphical", Bool(c.graphical)},
                                   {"picture", Picture(c.picture)},
                                   {"disabledPicture", Picture(c.disabledPicture)},
                                   {"lineWidth", std::to_string(c.lineWidth)},
                                   {"drawnOnContainer", Bool(DrawnOnContainer(c.kind))},
                                   {"hidden", Bool(role.hidden)},
                                   {"accessibleName", role.namedByCaption ? "null" : Quote(role.name)}}));
    }
    // A default-constructed FontSpec is passed as the wanted font, so the window's font resolves
    // from the screen's own.
    return Object({{"name", Quote(design.name)},
                   {"caption", Quote(design.caption)},
                   {"width", std::to_string(Px(design.width))},
                   {"height", std::to_string(Px(design.height))},
                   {"face", CssColour(presentation::WindowFace(design))},
                   {"picture", Picture(design.picture)},
                   {"font", Font({}, design.font)},
                   {"controls", Array(controls)}});
}

}  // namespace pomrin::web
