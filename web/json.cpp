#include "web/json.h"

#include "shell/accessible_name.h"
#include "shell/control.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace pomrin::web {
namespace {

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Css(Colour bgr) {
    if (bgr == kNoColour) return "null";
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", static_cast<unsigned>(bgr & 0xFF),
                  static_cast<unsigned>((bgr >> 8) & 0xFF), static_cast<unsigned>((bgr >> 16) & 0xFF));
    return text;
}

// ":/punimi.svg" names the picture punimi.svg.
std::string Picture(const char* resource) {
    if (!resource) return "null";
    std::string_view name(resource);
    if (name.starts_with(":/")) name.remove_prefix(2);
    return Quote(name);
}

std::string Font(const FontSpec& wanted, const FontSpec& screen) {
    static constexpr std::string_view kFaces[] = {"pgothic", "mincho", "gothic", "pgothic"};
    const Face face = wanted.face != Face::Default ? wanted.face : screen.face;
    const double points = wanted.points > 0 ? wanted.points : (screen.points > 0 ? screen.points : 9);
    return Object({{"face", Quote(kFaces[static_cast<int>(face)])},
                   {"points", Number(points)},
                   {"bold", Bool(wanted.bold || screen.bold)},
                   {"italic", Bool(wanted.italic || screen.italic)}});
}

int Position(const FormDesign& design, const ControlRef& ref) {
    if (!ref.name) return -1;
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (std::string_view(design.controls[i].name) == ref.name && design.controls[i].index == ref.index)
            return static_cast<int>(i);
    return -1;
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

std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members) {
    std::string object = "{";
    for (const auto& [name, value] : members) {
        if (object.size() > 1) object += ',';
        object += Quote(name) + ':' + value;
    }
    return object + '}';
}

std::string Array(const std::vector<std::string>& elements) {
    std::string array = "[";
    for (const std::string& element : elements) {
        if (array.size() > 1) array += ',';
        array += element;
    }
    return array + ']';
}

std::string DesignJson(const FormDesign& design) {
    static constexpr std::string_view kKinds[] = {"Label", "CommandButton", "TextBox", "Frame", "PictureBox",
                                                  "Image", "CheckBox", "ListBox", "Line", "Shape"};
    static constexpr std::string_view kAligns[] = {"left", "center", "right"};
    std::vector<std::string> controls;
    for (const ControlDesign& c : design.controls) {
        const AccessibleRole role = AccessibleRoleOf(design, c);
        controls.push_back(Object({{"kind", Quote(kKinds[static_cast<int>(c.kind)])},
                                   {"name", Quote(FullName(c.name, c.index))},
                                   {"left", std::to_string(Px(c.left))},
                                   {"top", std::to_string(Px(c.top))},
                                   {"width", std::to_string(Px(c.width))},
                                   {"height", std::to_string(Px(c.height))},
                                   {"in", std::to_string(Position(design, c.in))},
                                   {"font", Font(c.font, design.font)},
                                   {"fore", Css(c.fore)},
                                   {"back", Css(c.back)},
                                   {"align", Quote(kAligns[static_cast<int>(c.align)])},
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
    return Object({{"name", Quote(design.name)},
                   {"caption", Quote(design.caption)},
                   {"width", std::to_string(Px(design.width))},
                   {"height", std::to_string(Px(design.height))},
                   {"back", Css(design.back)},
                   {"picture", Picture(design.picture)},
                   {"font", Font({}, design.font)},
                   {"controls", Array(controls)}});
}

}  // namespace pomrin::web
