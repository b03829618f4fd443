#pragma once

// What a palace box shows. Every name is written downwards, so a star is a column:
//
//   廉天      its name
//   贞官
//   庙        brightness
//   禄        transformation by the birth year,
//             by the selected palace or the flowing year,
//             and by the decade
//   博岁将 命父 财帛宫 正 长丙     rings, flowing and decade names, palace, month, stage, stem
//   士建星 宫母 46-55  月 生寅

#include <string>

#include "platform/styled_text.h"
#include "ziwei/chart.h"

namespace chengyue::ziwei {

inline constexpr int star_lines = 6;

struct PalaceText {
  StyledText lines;     // the star lines, then the two bottom lines
  int slot_count = 0;   // columns in the star lines: ten, or one for each star if there are more
  std::string overlay;  // five empty lines, then the flowing-year and decade stars on two
};

PalaceText palace_text(const Chart& chart, Branch palace);

}  // namespace chengyue::ziwei
