#pragma once

// The frame of a chart: twelve palaces with their stems, the bureau, the decades and the masters.

#include <optional>
#include <string_view>

#include "ziwei/birth_facts.h"

namespace chengyue::ziwei {

inline constexpr int years_in_decade = 10;

// 五行局, from 水二局 to 火六局.
struct Bureau : Cycle<Bureau, 5> {};

inline constexpr Names<Bureau> bureau_elements = words("水木金土火");

template <typename Entry>
using ByBureau = Table<Bureau, Entry>;

struct Palaces {
  ByBranch<Stem> stems;
  Branch life_palace;
  Branch body_palace;
  Bureau bureau;
  std::string_view bureau_name;  // with its na-yin: "水二局(涧下水)"
  Direction decade_direction = Direction::forward;
  std::string_view life_master;
  std::string_view body_master;

  // 2 to 6: the age at which the first decade begins.
  constexpr int bureau_number() const { return bureau.index() + 2; }

  constexpr int first_decade_age(Branch palace) const {
    const bool forward = decade_direction == Direction::forward;
    const int decades_before = forward ? palace - life_palace : life_palace - palace;
    return bureau_number() + years_in_decade * decades_before;
  }

  constexpr int max_decade_age() const {
    return bureau_number() + years_in_decade * Branch::count - 1;
  }

  // Nothing for a child younger than the first decade.
  constexpr std::optional<Branch> decade_palace(int age) const {
    if (age < bureau_number()) {
      return std::nullopt;
    }
    return life_palace + decade_direction * ((age - bureau_number()) / years_in_decade);
  }
};

Palaces lay_out_palaces(const BirthFacts& facts);

}  // namespace chengyue::ziwei
