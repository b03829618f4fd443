#pragma once

// A flowing year (流年) and its decade (大限): which year a typed number means, and what the two
// lay over the birth chart.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ziwei/rings.h"

namespace chengyue::ziwei {

struct FlowingYear {
  int year = 0;
  int age = 0;  // nominal: the Gregorian year of birth is age 1

  constexpr Pillar pillar() const { return Pillar::of_year(year); }
};

// A number from the birth year on is a year, a smaller one an age. If it lies outside the twelve
// decades, the result is the message that says so.
std::variant<FlowingYear, std::string> read_flowing_year(std::string_view text,
                                                         const BirthFacts& facts);

struct OverlayStar {
  std::string_view name;
  Branch palace;
};

struct YearOverlay {
  Ring palace_names;
  Ring months;
  std::array<OverlayStar, 10> stars;
};

struct DecadeOverlay {
  Stem stem;  // of the decade's palace
  Ring palace_names;
  std::array<OverlayStar, 7> stars;
};

YearOverlay year_overlay(const BirthFacts& facts, Pillar year);
std::optional<DecadeOverlay> decade_overlay(const Palaces& palaces, int age);

}  // namespace chengyue::ziwei
