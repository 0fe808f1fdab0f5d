#pragma once
#include <array>
#include <string_view>
namespace pomrin::chapter2 {
// Long dates (shown on the first date screen): the first line, then six more lines appended.
extern const std::array<std::string_view, 7> kTaikoDateStory;
extern const std::array<std::string_view, 7> kRatsumiDateStory;
extern const std::array<std::string_view, 7> kWakaDateStory;
// The amusement park, with Ratsumi and Punimi.
extern const std::array<std::string_view, 7> kParkStory;
// Weekend dates (second date screen): the title, then the lines appended.
extern const std::array<std::string_view, 10> kMomijiStory;
extern const std::array<std::string_view, 9> kLighthouseStory;
// Riverside walk, outcome 3: Punimi's mail.
extern const std::string_view kPunimiMailLine;
}
