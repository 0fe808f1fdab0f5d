/*
 * Each novel page's passage as a fixed count of pieces, joined in order by Tell.
 */
#pragma once
#include <array>
#include <string_view>
namespace pomrin::story {
extern const std::array<std::string_view, 34> kNovelPage1;
extern const std::array<std::string_view, 25> kNovelPage2;
extern const std::array<std::string_view, 24> kNovelPage3;
}
