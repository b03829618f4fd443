/*
 * Checks the good and bad spirits of a day in three ways: whole lists for chosen cells, the day
 * branches on which single spirits fall, and totals over all months and days. The lists are
 * strings in which each name is followed by 、, and the tests lean on that form for searching and
 * counting.
 */
#include "almanac/day_spirits.h"

#include <gtest/gtest.h>

#include <map>

#include "support/files.h"

namespace chengyue {
namespace {

TEST(DaySpirits, WholeCells) {
  struct Cell {
    const char* month;
    const char* day;
    const char* good;
    const char* bad;
  };
  // Lists are compared as whole strings, so the order of the names matters too. A day without
  // spirits of one kind has an empty string, as 辛未 in month 辰 has no good ones.
  const Cell cells[] = {
      {"寅", "甲子", "生气、青龙、母仓、天恩、", "灾煞、卧尸、"},
      {"寅", "丙寅", "月德、月恩、四相、天仓、天恩、鸣吠对、", "土府、往亡、天刑、"},
      {"寅", "戊寅", "天仓、天赦、五合、", "土府、往亡、天刑、"},
      {"丑", "甲子", "月空、四相、六合、天愿、天赦、天恩、", "天吏、土符、归忌、天刑、"},
      {"子", "甲子", "月恩、四相、金匮、天赦、天恩、", "土府、月厌、"},
      {"午", "壬申", "月空、驿马、青龙、鸣吠、", ""},
      {"未", "己卯", "天德合、月德合、四相、临日、天喜、天福、三合、母仓、天恩、五合、", "神号、"},
      {"未", "甲子", "天德、月德、解神、天恩、",
       "大时、咸池、小耗、九坎、九焦、归忌、月害、天刑、木马杀、天瘟、鬼哭、"},
      {"辰", "辛未", "", "月煞、死神、朱雀、卧尸、"},
  };
  for (const auto& [month_name, day_name, good, bad] : cells) {
    const SolarMonth month = month_branch_names.key_of(month_name);
    EXPECT_EQ(good_spirits_on(month, Pillar::named(day_name)), good);
    EXPECT_EQ(bad_spirits_on(month, Pillar::named(day_name)), bad);
  }
}

bool names(const std::string& list, const std::string& spirit) {
  // The added 、 lets the first name match like the others. With a separator on both sides, 天德 is
  // not found in 天德合.
  return ("、" + list).find("、" + spirit + "、") != std::string::npos;
}

// Most rows follow a formula of the month's branch number m: the day's branch is a * m + b steps
// from 子. The tables are typed out, so this checks one form against the other.
TEST(DaySpirits, RowsFollowTheirFormulas) {
  // Factors count modulo 12, so 11 steps one branch back each month and 9 three back. 月害 in month
  // 未, where m is 8: 11 * 8 + 8 = 96, a multiple of 12, hence 子.
  const std::map<std::string, std::pair<int, int>> formulas = {
      {"五富", {3, 2}},  {"驿马", {9, 5}},   {"天喜", {1, 7}},  {"生气", {1, 9}},
      {"天马", {2, 0}},  {"六合", {11, 2}},  {"天仓", {11, 5}}, {"青龙", {2, 6}},
      {"明堂", {2, 7}},  {"金匮", {2, 10}},  {"天福", {2, 11}}, {"玉堂", {2, 1}},
      {"司命", {2, 4}},  {"劫煞", {9, 8}},   {"灾煞", {9, 9}},  {"月煞", {9, 10}},
      {"大时", {9, 0}},  {"咸池", {9, 0}},   {"游祸", {9, 2}},  {"天吏", {9, 6}},
      {"九空", {9, 1}},  {"土府", {1, 11}},  {"死神", {1, 2}},  {"死气", {1, 3}},
      {"小耗", {1, 4}},  {"大耗", {1, 5}},   {"厌对", {11, 7}}, {"月害", {11, 8}},
      {"月厌", {11, 1}}, {"天贼", {11, 4}},  {"天刑", {2, 8}},  {"朱雀", {2, 9}},
      {"白虎", {2, 0}},  {"天牢", {2, 2}},   {"元武", {2, 3}},  {"勾陈", {2, 5}},
      {"地贼", {5, 1}},  {"小红沙", {4, 5}}, {"神号", {1, 7}},  {"神隔", {10, 11}},
      {"人隔", {10, 3}},
  };
  for (const SolarMonth month : SolarMonth::all()) {
    // Numbers start from 1 at 子, so the first month, 寅, has m = 3. 天喜 then falls 3 + 7 = 10 steps
    // from 子, on 戌.
    const int m = (Branch::yin + month.index()).number();
    for (const Pillar day : Pillar::all()) {
      // The two lists join cleanly because a list that is not empty ends in 、. Which of them holds
      // the spirit is not checked here.
      const std::string all = good_spirits_on(month, day) + bad_spirits_on(month, day);
      for (const auto& [spirit, formula] : formulas) {
        // Two truth values are compared: the spirit must be there on its branch and absent on the
        // other eleven.
        ASSERT_EQ(names(all, spirit),
                  day.branch() == Branch::zi + formula.first * m + formula.second)
            << spirit << " in month " << month_branch_names[month];
      }
    }
  }
}

TEST(DaySpirits, TotalsOverAllCells) {
  std::size_t good = 0;
  int days_without_good = 0;
  std::map<std::size_t, int> branches_by_bad_count;
  for (const SolarMonth month : SolarMonth::all()) {
    for (const Pillar day : Pillar::all()) {
      // The closing 、 leaves an empty last piece, and an empty list is one empty piece, so the
      // count is one less in both cases.
      const std::size_t count = split(good_spirits_on(month, day), "、").size() - 1;
      good += count;
      days_without_good += count == 0 ? 1 : 0;
      // The first twelve pillars, 甲子 to 乙亥, hold each branch once. The expected counts below
      // therefore add up to 12 * 12 = 144.
      if (day.index() < Branch::count) {
        ++branches_by_bad_count[split(bad_spirits_on(month, day), "、").size() - 1];
      }
    }
  }
  // A branch has five days, a stem six; then 天愿 and 天赦, and the four lists of every month.
  EXPECT_EQ(good, 230U * 5 + 88 * 6 + 12 * (2 + 15 + 4 + 13 + 11));
  EXPECT_EQ(days_without_good, 26);
  const std::map<std::size_t, int> expected = {{0, 1},  {1, 9}, {2, 38}, {3, 46}, {4, 25},
                                               {5, 15}, {6, 6}, {7, 2},  {9, 1},  {11, 1}};
  EXPECT_EQ(branches_by_bad_count, expected);
}

}  // namespace
}  // namespace chengyue
