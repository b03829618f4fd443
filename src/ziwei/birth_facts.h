#pragma once

// What the Zi Wei rules know of a birth.

#include <optional>

#include "birth/birth.h"

namespace chengyue::ziwei {

struct BirthFacts {
  Birth birth;
  FourPillars pillars;  // only shown: their year turns at 立春, the rules' year at 正月初一

  // The lunar date of the chart day. A leap month counts as the month whose number it bears.
  Pillar year;
  LunarMonth month;
  bool leap_month = false;
  LunarDay day;
  Branch hour;

  // Of the decades, the 博士 ring and the growth stages.
  constexpr Direction direction() const { return luck_direction(birth.sex, year.stem()); }
};

// From 23:00 the chart day is the next day, unless early and late Zi hours are told apart.
// Nothing if that day is past the end of the calendar.
std::optional<BirthFacts> birth_facts_of(const Birth& birth);

}  // namespace chengyue::ziwei
