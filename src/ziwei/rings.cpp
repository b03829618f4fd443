/*
 * Places lists of twelve names around the palaces. The public functions choose a list, the palace
 * that takes its first name and the direction, and lay fills the ring. The growth stages start by
 * the bureau, the spirit rings by lucun or the birth year's branch, the flowing months by a count
 * from the flowing year.
 */
#include "ziwei/rings.h"

namespace chengyue::ziwei {
namespace {

// A distance from a ring's start. It is a type apart from Branch because the start decides which
// palace a name falls in.
struct Step : Cycle<Step, 12> {};

// Braced, since words() splits at blanks and would cut 命  宫 in two.
constexpr Names<Step> palace_names = {"命  宫", "父母宫", "福德宫", "田宅宫", "官禄宫", "奴仆宫",
                                      "迁移宫", "疾厄宫", "财帛宫", "子女宫", "夫妻宫", "兄弟宫"};
constexpr Names<Step> palace_short_names =
    words("命宫 父母 福德 田宅 官禄 奴仆 迁移 疾厄 财帛 子女 夫妻 兄弟");
constexpr Names<Step> flow_month_names =
    words("正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一 十二");
constexpr Names<Step> growth_stage_names = words("长生 沐浴 冠带 临官 帝旺 衰 病 死 墓 绝 胎 养");
constexpr Names<Step> boshi_ring_names =
    words("博士 力士 青龙 小耗 将军 奏书 飞蠊 喜神 病符 大耗 伏兵 官符");
constexpr Names<Step> suijian_ring_names =
    words("岁建 晦气 丧门 贯索 官符 小耗 大耗 龙德 白虎 天德 吊客 病符");
constexpr Names<Step> jiangxing_ring_names =
    words("将星 攀鞍 岁驿 息神 华盖 劫煞 灾煞 天煞 指背 咸池 月煞 亡神");

//                                                        水木金土火
constexpr ByBureau<Branch> growth_start_table = branches("申亥巳申寅");
//                                                           子丑寅卯辰巳午未申酉戌亥
constexpr ByBranch<Branch> jiangxing_start_table = branches("子酉午卯子酉午卯子酉午卯");

Ring lay(const Names<Step>& names, Branch start, Direction direction = Direction::forward) {
  Ring ring;
  for (const Step step : Step::all()) {
    // Branches wrap around, so twelve steps in either direction fill each palace once. Bureau 水
    // starts at 申: 沐浴 then goes to 酉 forward, to 未 backward.
    ring[start + direction * step.index()] = names[step];
  }
  return ring;
}

}  // namespace

Ring palace_name_ring(Branch life_palace) { return lay(palace_names, life_palace); }

Ring growth_stage_ring(Bureau bureau, Direction direction) {
  return lay(growth_stage_names, growth_start_table[bureau], direction);
}

SpiritRings spirit_rings(const BirthFacts& facts, Branch lucun) {
  const Branch year = facts.year.branch();
  // Only the first ring turns with facts.direction(); the other two run forward. A 丑 year puts 岁建
  // in 丑 and 将星 in 酉.
  return {.boshi = lay(boshi_ring_names, lucun, facts.direction()),
          .suijian = lay(suijian_ring_names, year),
          .jiangxing = lay(jiangxing_ring_names, jiangxing_start_table[year])};
}

Ring short_name_ring(Branch start) { return lay(palace_short_names, start); }

// 斗君: from the flowing year's palace, back to the birth month, then forward to the birth hour.
Ring flowing_month_ring(const BirthFacts& facts, Branch flowing_year) {
  // Flowing year 子, third month, 辰 hour: 0 - 2 + 4 = 2, so 正月 falls in 寅.
  return lay(flow_month_names, flowing_year - facts.month.index() + facts.hour.index());
}

}  // namespace chengyue::ziwei
