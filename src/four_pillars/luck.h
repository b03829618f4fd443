#pragma once

// 大运: nine pillars of ten years each, and when the first of them begins.

#include <array>
#include <chrono>

#include "birth/birth.h"

namespace chengyue::four_pillars {

inline constexpr int years_in_luck_pillar = 10;

struct LuckStart {
  // The age at which luck begins.
  int years;
  int months;
  int days;

  // The date of that age. Every month counts 30 days, so this can be the 30th of month 2.
  int year;
  int month;
  int day;

  friend bool operator==(const LuckStart&, const LuckStart&) = default;
};

struct LuckPillar {
  Pillar pillar;
  int first_year = 0;
};

struct Luck {
  LuckStart start;
  std::array<LuckPillar, 9> pillars;
};

// Three days between the birth and its term stand for one year of life.
LuckStart luck_start(const DateTimeParts& birth, std::chrono::minutes distance_to_term);

Luck luck_of(const Birth& birth, const FourPillars& pillars, const MonthTerms& terms);

}  // namespace chengyue::four_pillars
