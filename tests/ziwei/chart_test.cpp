/*
 * Computes Zi Wei charts and compares star places, rings, decades and printed text with fixed
 * answers, or with a rule worked out again in the test. A birth passes from born through
 * birth_facts_of, or straight from facts_of, into compute_ziwei_chart, and small helpers flatten
 * the chart to strings so that one comparison covers many palaces. The last test goes the other
 * way and reads the star names back out of the twelve printed boxes.
 */
#include "ziwei/chart.h"

#include <gmock/gmock.h>

#include "support/values.h"
#include "ziwei/centre_text.h"
#include "ziwei/main_stars.h"
#include "ziwei/palace_text.h"

namespace chengyue::ziwei {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Skips the calendar, so a test can combine a year pillar, month, day and hour that no real date
// need have.
BirthFacts facts_of(Pillar year, int month, int day, Branch hour) {
  BirthFacts facts;
  facts.year = year;
  facts.month = LunarMonth::from_number(month);
  facts.day = LunarDay::from_number(day);
  facts.hour = hour;
  return facts;
}

// 1984, the first day of the first month, at the 子 hour: 火六局, with 命 and 身 in 寅.
BirthFacts first_birth(Sex sex = Sex::male) {
  return birth_facts_of(born(at(1984, 2, 2), sex)).value();
}

// One branch per star in the order of star numbers, both ends included, so a character's position
// tells which star it belongs to.
std::string palaces_of(const Chart& chart, Star first, Star last) {
  std::string text;
  for (int number = first.number(); number <= last.number(); ++number) {
    text += branch_names[chart.star_table[Star::from_number(number)].palace.value()];
  }
  return text;
}

// From 子 to 亥.
std::string text_of(const Ring& ring) {
  std::string text;
  for (const Branch palace : Branch::all()) {
    text.append(text.empty() ? "" : " ").append(ring[palace]);
  }
  return text;
}

TEST(ZiweiChart, WorkedExample) {
  const Chart chart = compute_ziwei_chart(first_birth(), {}, NothingChosen());
  EXPECT_EQ(palaces_of(chart, "紫微", "破军"), "酉申午巳辰丑未申酉戌亥子丑巳");
  EXPECT_EQ(palaces_of(chart, "左辅", "陀罗"), "辰戌戌辰寅戌丑未申寅卯丑");
  EXPECT_EQ(palaces_of(chart, "红鸾", "解神"), "卯酉酉丑申");
  EXPECT_EQ(palaces_of(chart, "天官", "阴煞"), "未酉辰戌酉戌午午寅戌申巳巳申未巳巳戌寅");
  EXPECT_EQ(palaces_of(chart, "地空", Star("旬空") + 1), "亥亥午寅辰戌酉卯未酉寅寅丑戌亥");
  EXPECT_EQ(text_of(chart.spirit_rings.boshi),
            "伏兵 官符 博士 力士 青龙 小耗 将军 奏书 飞蠊 喜神 病符 大耗");
  EXPECT_EQ(text_of(chart.growth_stages), "胎 养 长生 沐浴 冠带 临官 帝旺 衰 病 死 墓 绝");
  // The bureau's number 6 opens the first decade in 寅, and each palace forward adds ten years: 丑
  // is the twelfth, so 6 + 110 = 116.
  EXPECT_EQ(chart.palaces.first_decade_age(Branch::chou), 116);
  // 2 February comes before 立春, so the year pillar is still 癸亥, although the lunar year is already
  // 甲子.
  EXPECT_EQ(centre_text(chart),
            "\n\n\n\n       四柱  癸亥 乙丑 丙寅 戊子             \n\n"
            " 　　　阳历　1984-02-02 00:00               \n\n"
            " 　　　阴历　甲子年正月初一日  \n\n"
            " 　　　阳男　火六局(炉中火)　　　　　　　　 \n\n"
            "       命主  禄存星  身主  铃  星           \n\n"
            "       澄岳派紫微斗数排盘程序\n\n"
            "       当前格式为：不分早晚子时排盘");
}

TEST(ZiweiChart, ABackwardChartTurnsItsDecadesAndRings) {
  const Chart chart = compute_ziwei_chart(first_birth(Sex::female), {}, NothingChosen());
  // Going backward from 寅, 丑 is the second palace and holds the ages 16 to 25.
  EXPECT_EQ(chart.palaces.first_decade_age(Branch::chou), 16);
  EXPECT_EQ(chart.palaces.decade_palace(25), Branch::chou);
  EXPECT_EQ(chart.spirit_rings.boshi[Branch::chou], "力士");
  EXPECT_EQ(chart.growth_stages[Branch::chou], "沐浴");
  // This ring still runs forward: 晦气 stands one step after the year's branch 子.
  EXPECT_EQ(chart.spirit_rings.suijian[Branch::chou], "晦气");

  const auto wound_and_envoy = [](Sex sex, bool swap) {
    const Options options{DetailLevel::full, swap};
    return palaces_of(compute_ziwei_chart(first_birth(sex), options, NothingChosen()), "天伤",
                      "天使");
  };
  // The option makes the woman's two stars trade places, while the man has 未酉 even with it set.
  EXPECT_EQ(wound_and_envoy(Sex::female, false), "未酉");
  EXPECT_EQ(wound_and_envoy(Sex::female, true), "酉未");
  EXPECT_EQ(wound_and_envoy(Sex::male, true), "未酉");
}

// The classical rule: borrow days until the bureau's number divides them, count the quotient from
// 寅, then step back for an odd loan and forward for an even one.
TEST(ZiweiChart, TheDayTableFollowsTheClassicalRule) {
  for (const Bureau bureau : Bureau::all()) {
    for (const LunarDay day : LunarDay::all()) {
      const int number = bureau.index() + 2;
      // Rounds up, so the loan is never negative. For bureau 6 and day 1 the quotient is 1 and the
      // loan 5, which is odd: five steps back from 寅 is 酉, as in the worked example.
      const int quotient = (day.number() + number - 1) / number;
      const int loan = quotient * number - day.number();
      StarPlaces places;
      place_main_stars(places, bureau, day);
      EXPECT_EQ(places["紫微"], Branch::yin + (quotient - 1) + (loan % 2 == 1 ? -loan : loan))
          << "bureau " << number << ", day " << day.number();
    }
  }
}

TEST(ZiweiChart, TheChartDayDependsOnTheZiHourOption) {
  const auto centre = [](Moment moment, bool split) {
    const BirthFacts facts = birth_facts_of(born(moment, Sex::male, split)).value();
    return centre_text(compute_ziwei_chart(facts, {}, NothingChosen()));
  };
  // The lunar year turns on 10 February 2024. Unsplit, 23:30 already counts as that day; split, it
  // stays on the last day of the old year.
  EXPECT_THAT(centre(at(2024, 2, 9, 23, 30), false), HasSubstr("甲辰年正月初一日  \n"));
  EXPECT_THAT(centre(at(2024, 2, 9, 23, 30), true), HasSubstr("癸卯年腊月三十日  \n"));
  // Even when split, the day pillar is that of 10 February, so it runs ahead of the lunar day.
  EXPECT_THAT(centre(at(2024, 2, 9, 23, 30), true), HasSubstr("四柱  甲辰 丙寅 甲辰 甲子 "));
  EXPECT_THAT(centre(at(2020, 5, 23), true), HasSubstr("庚子年闰四月初一日\n"));
  EXPECT_THAT(centre(at(2020, 5, 23), true), EndsWith("当前格式为：早晚子时排盘格式"));
  // Unsplit, this hour belongs to 1 January 2049, for which there are no facts; the split keeps it
  // in 2048.
  EXPECT_FALSE(birth_facts_of(born(at(2048, 12, 31, 23))));
  EXPECT_TRUE(birth_facts_of(born(at(2048, 12, 31, 23), Sex::male, true)));
}

// At 31 the man is in the year 甲午 and in the decade of 戊辰. 午 holds 太阳, which 甲 gives 忌
// both at birth and in the flowing year, and to which 戊 gives 科.
TEST(ZiweiText, ABoxWithEveryLayer) {
  const Chart chart = compute_ziwei_chart(first_birth(), {}, FlowingYear{2014, 31});
  const PalaceText text = palace_text(chart, Branch::wu);
  EXPECT_EQ(marked(text.lines),
            "[太]天天台            \n"
            "[阳]哭虚辅            \n"
            "{庙                  \n}"
            "(忌                  \n)"
            "{忌                  \n}"
            "[科]      \n"
            "将大灾 {命}[福 ]官禄宫 {正 }帝庚 \n"
            "军耗煞 {宫}[德 ]46-55  {月 }旺午 \n");
  // The last two lines are read downwards: 运曲 and 运羊 come from the decade. A 流 in the boxes below
  // marks a star of the flowing year.
  EXPECT_EQ(text.overlay, "\n\n\n\n\n运运\n曲羊");
  EXPECT_EQ(palace_text(chart, Branch::you).overlay, "\n\n\n\n\n流流\n曲鸾");
  EXPECT_EQ(palace_text(chart, Branch::chen).overlay, "\n\n\n\n\n流运\n解陀");
}

TEST(ZiweiText, ASimpleChartHasNoRingsAndMarksTheClickedPalacesStem) {
  // 寅 has the stem 丙, which gives 廉贞 忌.
  const Chart chart =
      compute_ziwei_chart(first_birth(), {DetailLevel::simple}, SelectedPalace{Branch::yin});
  EXPECT_EQ(marked(palace_text(chart, Branch::chou).lines),
            "[廉七天]陀天          \n"
            "[贞杀魁]罗姚          \n"
            "{旺庙旺庙            \n}"
            "(禄                  \n)"
            "{忌                  \n}"
            "[      ]    \n"
            "       {  }[   ]兄弟宫 {   }  丁 \n"
            "       {  }[   ]116-125{   }养丑 \n");
  EXPECT_THAT(marked(palace_text(chart, Branch::yin).lines), HasSubstr("[   命◆身 ]"));
}

TEST(ZiweiChart, OnlyAFullChartPastItsFirstYearsHasADecade) {
  // Aged 5, the child has not reached 6, where the first decade of this bureau begins.
  const Chart child = compute_ziwei_chart(first_birth(), {}, FlowingYear{1988, 5});
  EXPECT_TRUE(child.flowing_year && child.viewpoint && !child.decade);
  // 1988 is a 戊 year, and 戊 gives 贪狼 a mark.
  EXPECT_TRUE(child.star_table["贪狼"].view_mark);

  const Chart common =
      compute_ziwei_chart(first_birth(), {DetailLevel::common}, FlowingYear{2014, 31});
  EXPECT_TRUE(!common.flowing_year && common.viewpoint && !common.decade);
  EXPECT_TRUE(common.star_table["太阳"].view_mark && !common.star_table["太阳"].decade_mark);

  // 斗君: from 午 back five months and forward to the 卯 hour.
  EXPECT_EQ(flowing_month_ring(facts_of({}, 5, 1, Branch::mao), Branch::wu)[Branch::si], "正月");
}

TEST(ZiweiChart, ATypedNumberIsAnAgeOrAYear) {
  // Folds both outcomes into one string: "year/age" when the number is accepted, the message when
  // it is refused.
  const auto read = [](const char* text) {
    const auto reading = read_flowing_year(text, first_birth());
    const auto* year = std::get_if<FlowingYear>(&reading);
    return year != nullptr ? std::to_string(year->year) + "/" + std::to_string(year->age)
                           : std::get<std::string>(reading);
  };
  const char* bad_age = "请输入年龄在1到125之间";
  const char* bad_year = "请输入流年在1984到2108之间";
  // The age is the year less 1983, and the last decade, 116 to 125, sets the upper limits 125 and
  // 2108. Fractions are dropped only after the range check, so 1.5 passes as 1 but 125.5 and
  // 0.99999999 fail. 1983 is too early for a year and is refused as an age.
  const std::pair<const char*, const char*> cases[] = {
      {"30", "2013/30"},   {"2013", "2013/30"},  {"1.5", "1984/1"},  {"1984", "1984/1"},
      {"125", "2108/125"}, {"2108", "2108/125"}, {"2109", bad_year}, {"1e99", bad_year},
      {"125.5", bad_age},  {"1983", bad_age},    {"0", bad_age},     {"0.99999999", bad_age},
      {"-5", bad_age},     {"nan", bad_age},     {"", bad_age},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(read(text), expected) << text;
  }
}

// The names that stand as columns in the first two lines of the twelve boxes.
std::vector<std::string> stars_in_boxes(const Chart& chart, int& most_slots) {
  // Raises most_slots to the fullest box seen, so the caller can carry one maximum through many
  // charts. Sorting drops the palace order but keeps duplicates, so a star shown twice still
  // spoils the comparison.
  std::vector<std::string> names;
  for (const Branch palace : Branch::all()) {
    const PalaceText text = palace_text(chart, palace);
    most_slots = std::max(most_slots, text.slot_count);
    const std::string box = plain(text.lines);
    const std::size_t second_line = box.find('\n') + 1;
    // A name stands upright, its two characters at the same byte offset in both lines: 太天 over 阳哭
    // gives 太阳 and 天哭. This needs every character before the first blank to take character_size
    // bytes.
    for (std::size_t i = 0; box[i] != ' ' && box[i] != '\n'; i += character_size) {
      names.push_back(box.substr(i, character_size) + box.substr(second_line + i, character_size));
    }
  }
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> first_stars(int count) {
  std::vector<std::string> names;
  for (int number = 1; number <= count; ++number) {
    names.emplace_back(star_names[Star::from_number(number)]);
  }
  std::ranges::sort(names);
  return names;
}

// Every year pillar, month, day and hour as a full chart; the lower levels take turns beside it.
TEST(ZiweiChart, EveryStarOfTheLevelShowsInExactlyOneBox) {
  // Indexed by the value of DetailLevel, so the order here must follow that of the enumerators.
  const std::array stars_by_level = {first_stars(26), first_stars(31), first_stars(65),
                                     first_stars(65)};
  int most_slots = 0;
  const auto shows_its_stars = [&](const BirthFacts& facts, DetailLevel level) {
    const Chart chart = compute_ziwei_chart(facts, {level}, NothingChosen());
    return stars_in_boxes(chart, most_slots) == stars_by_level[static_cast<int>(level)];
  };

  // Counts 259,200 births in mixed radix: the year changes at each step, the month every 60, the
  // day every 720 and the hour every 21,600. The quotients outgrow their ranges, so this relies on
  // from_number wrapping round.
  for (int birth = 0; birth < 60 * 12 * 30 * 12; ++birth) {
    const BirthFacts facts = facts_of(Pillar::from_number(birth), birth / 60, birth / 720,
                                      Branch::from_number(birth / 21600));
    ASSERT_TRUE(shows_its_stars(facts, DetailLevel::full)) << birth;
    // 31 shares no factor with 60, 12 or 30, so the lower levels do not keep meeting the same
    // years, months or hours.
    if (birth % 31 < 3) {
      ASSERT_TRUE(shows_its_stars(facts, static_cast<DetailLevel>(birth % 31))) << birth;
    }
  }
  // An exact maximum, not just a bound: the window test of fifteen stars takes its fullest box
  // from this.
  EXPECT_EQ(most_slots, 15);
}

}  // namespace
}  // namespace chengyue::ziwei
