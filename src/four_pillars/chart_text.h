#pragma once

// The wording of a Four Pillars chart. Its columns are made of blanks, for a face in which a
// Chinese character is two blanks wide.

#include <string>

#include "four_pillars/chart.h"
#include "platform/styled_text.h"

namespace chengyue::four_pillars {

// What stands at the head of every chart.
struct Letterhead {
  std::string contact_text;
  std::string school_address;
};

// `input` is what the chart was cast from: the text repeats its hour and minute as typed, and
// gives the date in the other calendar.
StyledText chart_text(const Chart& chart, const BirthInput& input, const Letterhead& letterhead);

}  // namespace chengyue::four_pillars
