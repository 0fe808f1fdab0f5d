#pragma once
#include <optional>
#include <string_view>

namespace pomrin::presentation {

// The properties of a control that a replay reads, as a player sees them,
// and their names in replays and in the page.
enum class Prop { Caption, Text, Visible, Enabled, Value, ListIndex, ListCount, Mark };

std::string_view PropName(Prop prop);
std::optional<Prop> PropByName(std::string_view name);

}  // namespace pomrin::presentation
