/*
 * Maps each property to the name that replays and the page use, and back.
 */
#include "presentation/properties.h"

namespace pomrin::presentation {

std::string_view PropName(Prop prop) {
    switch (prop) {
        case Prop::Caption: return "Caption";
        case Prop::Text: return "Text";
        case Prop::Visible: return "Visible";
        case Prop::Enabled: return "Enabled";
        case Prop::Value: return "Value";
        case Prop::ListIndex: return "ListIndex";
        case Prop::ListCount: return "ListCount";
        case Prop::Mark: return "Mark";
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return "";
}

std::optional<Prop> PropByName(std::string_view name) {
    // Tries each property in turn, so this list must hold every Prop for its name to be found.
    for (const Prop prop : {Prop::Caption, Prop::Text, Prop::Visible, Prop::Enabled, Prop::Value, Prop::ListIndex,
                            Prop::ListCount, Prop::Mark})
        if (PropName(prop) == name) return prop;
    return std::nullopt;
}

}  // namespace pomrin::presentation
