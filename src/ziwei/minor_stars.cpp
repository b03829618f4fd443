/*
 * Places the minor stars in two passes. Tables keyed by year stem, year branch, month or hour give
 * the first group directly. The second group is counted from stars already placed, from the life
 * and body palaces, or from the void branches of the year.
 */
#include "ziwei/minor_stars.h"

#include <array>

namespace chengyue::ziwei {
namespace {

// One star with its palace for each value of Key; the characters of a row follow the order of Key.
template <typename Key>
struct Rule {
  Star star;
  Table<Key, Branch> palaces;
};

// clang-format off
constexpr auto by_year_stem = std::to_array<Rule<Stem>>({
    //                 甲乙丙丁戊己庚辛壬癸
    {"天官", branches("未辰巳寅卯酉亥酉戌午")},
    {"天福", branches("酉申子亥卯寅午巳午巳")},
    {"截空", branches("申午辰寅子酉未巳卯丑")},
    {"天厨", branches("巳午子巳午申寅午酉亥")},
});

// 红鸾 and 年解 share their tables with year_overlay, so a change here also moves 流鸾, 流喜 and 流解.
constexpr auto by_year_branch = std::to_array<Rule<Branch>>({
    {"红鸾", hongluan_table},
    {"年解", nianjie_table},
    //                 子丑寅卯辰巳午未申酉戌亥
    {"天空", branches("丑寅卯辰巳午未申酉戌亥子")},
    {"龙池", branches("辰巳午未申酉戌亥子丑寅卯")},
    {"凤阁", branches("戌酉申未午巳辰卯寅丑子亥")},
    {"天德", branches("酉戌亥子丑寅卯辰巳午未申")},
    {"天哭", branches("午巳辰卯寅丑子亥戌酉申未")},
    {"天虚", branches("午未申酉戌亥子丑寅卯辰巳")},
    {"孤辰", branches("寅寅巳巳巳申申申亥亥亥寅")},
    {"寡宿", branches("戌戌丑丑丑辰辰辰未未未戌")},
    {"月德", branches("巳午未申酉戌亥子丑寅卯辰")},
    {"蜚廉", branches("申酉戌巳午未寅卯辰亥子丑")},
    {"大耗", branches("未午酉申亥戌丑子卯寅巳辰")},
    {"破碎", branches("巳丑酉巳丑酉巳丑酉巳丑酉")},
});

constexpr auto by_month = std::to_array<Rule<LunarMonth>>({
    //                 正二三四五六七八九十冬腊
    {"天刑", branches("酉戌亥子丑寅卯辰巳午未申")},
    {"解神", branches("申申戌戌子子寅寅辰辰午午")},
    {"天巫", branches("巳申寅亥巳申寅亥巳申寅亥")},
    {"天月", branches("戌巳辰寅未卯亥未寅午戌寅")},
    {"阴煞", branches("寅子戌申午辰寅子戌申午辰")},
});

// 地空 and 地劫 both start in 亥 at the 子 hour and part in opposite directions, to meet again in 巳 at
// the 午 hour.
constexpr auto by_hour = std::to_array<Rule<Branch>>({
    //                 子丑寅卯辰巳午未申酉戌亥
    {"地空", branches("亥戌酉申未午巳辰卯寅丑子")},
    {"地劫", branches("亥子丑寅卯辰巳午未申酉戌")},
    {"台辅", branches("午未申酉戌亥子丑寅卯辰巳")},
    {"封诰", branches("寅卯辰巳午未申酉戌亥子丑")},
});
// clang-format on

template <typename Key, std::size_t Count>
void place(StarPlaces& at, const std::array<Rule<Key>, Count>& rules, Key key) {
  for (const Rule<Key>& rule : rules) {
    at[rule.star] = rule.palaces[key];
  }
}

}  // namespace

void place_minor_stars(StarPlaces& at, const BirthFacts& facts, const Palaces& palaces,
                       bool swap_by_direction) {
  place(at, by_year_stem, facts.year.stem());
  place(at, by_year_branch, facts.year.branch());
  place(at, by_month, facts.month);
  place(at, by_hour, facts.hour);

  // Must follow the table passes, which place 红鸾 and 天刑.
  at["天喜"] = at["红鸾"].opposite();
  at["天姚"] = at["天刑"] + 4;
  at["旬空"] = facts.year.first_void();
  // The year has two void branches; the star next to 旬空 in the catalogue takes the second.
  at[Star("旬空") + 1] = facts.year.first_void() + 1;

  // Counted from zero: on 初三 it is 2, so with 左辅 in 辰 三台 stands in 午. On 初一 恩光 and 天贵 fall one
  // palace behind their base stars.
  const int days = facts.day.index();
  at["三台"] = at["左辅"] + days;
  at["八座"] = at["右弼"] - days;
  at["恩光"] = at["文昌"] + days - 1;
  at["天贵"] = at["文曲"] + days - 1;

  const int years = facts.year.branch().index();
  at["天才"] = palaces.life_palace + years;
  at["天寿"] = palaces.body_palace + years;

  // As a rule 天伤 stands in 奴仆宫 and 天使 in 疾厄宫.
  const Direction direction = swap_by_direction ? facts.direction() : Direction::forward;
  // Five steps one way end where seven the other way do, so reversing the direction swaps the two
  // stars. From a life palace in 子 they stand in 巳 and 未, or the reverse.
  at["天伤"] = palaces.life_palace + direction * 5;
  at["天使"] = palaces.life_palace + direction * 7;
}

}  // namespace chengyue::ziwei
