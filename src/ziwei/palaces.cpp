#include "ziwei/palaces.h"

#include <array>

namespace chengyue::ziwei {
namespace {

// By the life palace's stem and branch, each taken in pairs. Five of these na-yin are spelt
// otherwise than in the Four Pillars chart.
// clang-format off
constexpr std::array<std::array<std::string_view, 6>, 5> bureau_tables = {{
    // 子丑             寅卯              辰巳              午未              申酉              戌亥
    {"金四局(海中金)", "水二局(大溪水)", "火六局(覆灯火)", "金四局(沙中金)", "水二局(泉中水)", "火六局(山头火)"},  // 甲乙
    {"水二局(涧下水)", "火六局(炉中火)", "土五局(沙中土)", "水二局(天河水)", "火六局(山下火)", "土五局(屋上土)"},  // 丙丁
    {"火六局(霹雳火)", "土五局(城头土)", "木三局(大林木)", "火六局(天上火)", "土五局(大驿土)", "木三局(平地木)"},  // 戊己
    {"土五局(壁上土)", "木三局(松柏木)", "金四局(白蜡金)", "土五局(路傍土)", "木三局(石榴木)", "金四局(钗钏金)"},  // 庚辛
    {"木三局(桑柘木)", "金四局(金箔金)", "水二局(长流水)", "木三局(杨柳木)", "金四局(剑锋金)", "水二局(大海水)"},  // 壬癸
}};
// clang-format on

constexpr Names<Branch> life_master_table =
    words("贪狼星 巨门星 禄存星 文曲星 廉贞星 武曲星 破军星 武曲星 廉贞星 文曲星 禄存星 巨门星");

constexpr Names<Branch> body_master_table = {
    "铃  星", "天相星", "天梁星", "天同星", "文昌星", "天机星",  // 子 to 巳
    "火  星", "天相星", "天梁星", "天同星", "文昌星", "天机星",  // 午 to 亥
};

// From 寅, forward to the birth month, then back to the birth hour.
constexpr Branch life_palace(LunarMonth month, Branch hour) {
  return Branch::yin + month.index() - hour.index();
}

// The same, but forward to the birth hour.
constexpr Branch body_palace(LunarMonth month, Branch hour) {
  return Branch::yin + month.index() + hour.index();
}

// 五虎遁: the year's stem gives the stem of 寅, and the stems run on from there through 丑.
ByBranch<Stem> palace_stems(Stem year) {
  //                                          甲乙丙丁戊己庚辛壬癸
  constexpr ByStem<Stem> stem_of_yin = stems("丙戊庚壬甲丙戊庚壬甲");
  ByBranch<Stem> table;
  for (const Branch palace : Branch::all()) {
    table[palace] = stem_of_yin[year] + (palace - Branch::yin);
  }
  return table;
}

}  // namespace

Palaces lay_out_palaces(const BirthFacts& facts) {
  const ByBranch<Stem> stems = palace_stems(facts.year.stem());
  const Branch life = life_palace(facts.month, facts.hour);
  const std::string_view bureau_name = bureau_tables[stems[life].index() / 2][life.index() / 2];
  return {.stems = stems,
          .life_palace = life,
          .body_palace = body_palace(facts.month, facts.hour),
          .bureau = bureau_elements.key_of(first_character(bureau_name)),
          .bureau_name = bureau_name,
          .decade_direction = facts.direction(),
          .life_master = life_master_table[life],
          .body_master = body_master_table[facts.year.branch()]};
}

}  // namespace chengyue::ziwei
