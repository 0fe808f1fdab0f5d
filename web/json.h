#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/design.h"

namespace pomrin::web {

// The little JSON the page reads: the screens' designs and states.
std::string Quote(std::string_view text);
inline std::string Bool(bool value) { return value ? "true" : "false"; }
std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members);
std::string Array(const std::vector<std::string>& elements);

// A screen's design as the page builds it: places and sizes in pixels
// (twips / 15), a control's frame as its position in the table, each
// control's font with the screen's default filled in and its line height,
// colours as CSS "#rrggbb" (null: none), pictures by file name, and each
// control's look as the presentation decides it for both fronts.
std::string DesignJson(const FormDesign& design);

}  // namespace pomrin::web
