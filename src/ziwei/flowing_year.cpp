/*
 * Turns a typed number into a flowing year and computes what that year and its decade lay over the
 * birth chart. Both overlays read the same stem tables, one with the year's stem, the other with
 * the stem of the decade's palace.
 */
#include "ziwei/flowing_year.h"

#include <fmt/format.h>

#include "platform/numbers.h"
#include "ziwei/main_stars.h"
#include "ziwei/minor_stars.h"

namespace chengyue::ziwei {
namespace {

// clang-format off
//                                                  甲乙丙丁戊己庚辛壬癸
constexpr ByStem<Branch> liuchang_table = branches("巳午申酉申酉亥子寅卯");
// Mirrors liuchang_table about the line from 丑 to 未: for 甲, 巳 and 酉 each lie two steps from 未.
constexpr ByStem<Branch> liuqu_table    = branches("酉申午巳午巳卯寅子亥");
// clang-format on

}  // namespace

// With birth year 1990 and a greatest age of 125, the last year is 2114. Typing 2024 gives age 35,
// and typing 35 gives 2024. An earlier year such as 1980 is taken as an age and gets the age
// message.
std::variant<FlowingYear, std::string> read_flowing_year(std::string_view text,
                                                         const BirthFacts& facts) {
  constexpr double tolerance = 1e-7;
  const int birth_year = parts_of(facts.birth.moment).year;
  const int max_age = lay_out_palaces(facts).max_decade_age();
  const int final_year = birth_year + max_age - 1;

  const double typed = number_of(text);
  const int number = whole_part(typed);
  if (number > final_year) {
    return fmt::format("请输入流年在{}到{}之间", birth_year, final_year);
  }
  if (number >= birth_year) {
    return FlowingYear{.year = number, .age = number - birth_year + 1};
  }
  // Compares the typed value, not its whole part, with the upper limit, so 125.5 is refused when
  // the limit is 125.
  if (number < 1 || typed > max_age + tolerance) {
    return fmt::format("请输入年龄在1到{}之间", max_age);
  }
  return FlowingYear{.year = birth_year + number - 1, .age = number};
}

// 流羊 and 流陀 flank 流禄: for 甲 they stand in 卯 and 丑 beside 寅.
YearOverlay year_overlay(const BirthFacts& facts, Pillar year) {
  const Stem stem = year.stem();
  const Branch branch = year.branch();
  return {.palace_names = short_name_ring(branch),
          .months = flowing_month_ring(facts, branch),
          .stars = {{
              {"流昌", liuchang_table[stem]},
              {"流曲", liuqu_table[stem]},
              {"流禄", lucun_table[stem]},
              {"流羊", lucun_table[stem] + 1},
              {"流陀", lucun_table[stem] - 1},
              {"流鸾", hongluan_table[branch]},
              {"流喜", hongluan_table[branch].opposite()},
              {"流魁", tiankui_table[stem]},
              {"流钺", tianyue_table[stem]},
              {"流解", nianjie_table[branch]},
          }}};
}

// Nothing if no palace holds the decade of this age. The stars here depend on the stem alone.
std::optional<DecadeOverlay> decade_overlay(const Palaces& palaces, int age) {
  const std::optional<Branch> palace = palaces.decade_palace(age);
  if (!palace) {
    return std::nullopt;
  }
  const Stem stem = palaces.stems[*palace];
  return DecadeOverlay{.stem = stem,
                       .palace_names = short_name_ring(*palace),
                       .stars = {{
                           {"运昌", liuchang_table[stem]},
                           {"运曲", liuqu_table[stem]},
                           {"运禄", lucun_table[stem]},
                           {"运羊", lucun_table[stem] + 1},
                           {"运陀", lucun_table[stem] - 1},
                           {"运魁", tiankui_table[stem]},
                           {"运钺", tianyue_table[stem]},
                       }}};
}

}  // namespace chengyue::ziwei
