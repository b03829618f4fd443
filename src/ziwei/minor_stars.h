#pragma once

// The stars from 红鸾 onward. Some count from the auxiliary stars, which must be placed first.

#include "ziwei/palaces.h"
#include "ziwei/star.h"

namespace chengyue::ziwei {

// These also place the flowing-year stars.
// clang-format off
//                                                           子丑寅卯辰巳午未申酉戌亥
inline constexpr ByBranch<Branch> hongluan_table = branches("卯寅丑子亥戌酉申未午巳辰");
inline constexpr ByBranch<Branch> nianjie_table  = branches("戌酉申未午巳辰卯寅丑子亥");
// clang-format on

// With `swap_by_direction` (天伤天使分阴阳), 天伤 and 天使 change places on a backward chart.
void place_minor_stars(StarPlaces& at, const BirthFacts& facts, const Palaces& palaces,
                       bool swap_by_direction);

}  // namespace chengyue::ziwei
