#pragma once

// The stars of every chart: the fourteen main stars and the twelve from 左辅 to 陀罗.

#include "ziwei/palaces.h"
#include "ziwei/star.h"

namespace chengyue::ziwei {

// These also place the flowing-year and decade stars.
// clang-format off
//                                                        甲乙丙丁戊己庚辛壬癸
inline constexpr ByStem<Branch> tiankui_table = branches("丑子亥亥丑子丑午卯卯");
inline constexpr ByStem<Branch> tianyue_table = branches("未申酉酉未申未寅巳巳");
inline constexpr ByStem<Branch> lucun_table   = branches("寅卯巳午巳午申酉亥子");
// clang-format on

void place_main_stars(StarPlaces& at, Bureau bureau, LunarDay day);
void place_auxiliary_stars(StarPlaces& at, const BirthFacts& facts);

}  // namespace chengyue::ziwei
