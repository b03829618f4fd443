/*
 * Checks the four pillars chart from birth input to finished text. A birth is read, cast into a
 * chart and written out as styled text; some cases follow the whole path, while others stop at the
 * chart or call one step with pillars made by hand. Expected values around solar terms depend on
 * single minutes, since a term changes the pillars, the direction of luck and the age at which it
 * starts.
 */
#include "four_pillars/chart.h"

#include <gmock/gmock.h>

#include "four_pillars/chart_text.h"
#include "support/values.h"

namespace chengyue::four_pillars {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds pillars by name without a date, so tests can use combinations that no real moment has.
FourPillars pillars(const char* year, const char* month, const char* day, const char* hour) {
  return {Pillar::named(year), Pillar::named(month), Pillar::named(day), Pillar::named(hour)};
}

StyledText text_for(const BirthInput& input) {
  // value() fails the test if the birth is refused. The last two texts are placeholders for the
  // contact and the website printed at the head.
  return chart_text(cast_four_pillars_chart(read_birth(input).value()), input, {"联系", "网址"});
}

// A woman born on a 戊戌 day, 302 minutes after 立春 of a yang year: her luck runs backward and
// starts at 302 / 12 = 25 days.
TEST(FourPillarsChart, AWholeChartWorkedByHand) {
  // Twelve minutes count as one day because three days, 4320 minutes, stand for a year of 360
  // days. 4 February plus 25 days gives the 29 February in the text, and one step back from the
  // month 丙寅 gives the first luck pillar 乙丑.
  const BirthInput input{.texts = {"2024", "2", "4", "21", "30"}, .sex = Sex::female};
  // clang-format off
  EXPECT_EQ(marked(text_for(input)),
      "联系\n"
      "本派网址：网址  相关本派的信息以及教材资料，详情请登陆本派网站。\n\n"
      " 农历日期   2023年  12月    25日   21时   30分   \n\n"
      "            杀比    枭杀      比    才财\n"
      "< 坤造       甲辰    丙寅    戊戌    癸亥\n>"
      "四支干藏   乙戊癸  甲丙戊  丁戊辛   甲壬 \n\n"
      " 纳音      佛灯火  炉中火  平地木  大海水         （纳音的具体用法请参考澄岳派八字教材）\n\n"
      " 空亡      寅卯空          辰巳空       （局中空亡真假以及具体用法请参考澄岳派八字教材）\n\n"
      " 格局：  此八字格局为无名格\n\n"
      " 汇卦：  此八字局中汇西北乾卦\n"
      "      \n"
      "         此八字局中共有1个汇卦            （局中汇卦是否成功，具体请参考澄岳派八字教材）\n\n"
      " 当令节气：立春        交节时间：2024年2月4日16时27分8秒\n\n"
      "< 当日节气：立春        交节时间：2024年2月4日16时27分8秒\n"
      " 注：当日有交节，注意八字的真实时间\n\n"
      " 命主从0岁0月25天开始起运，于每一交大运年的2月29日交运\n"
      "(注：起运日期因具体到分钟的不同而不同）\n\n"
      "           官      杀      才      财      伤      食      劫      比      印    \n"
      " 大运      乙      甲      癸      壬      辛      庚      己      戊      丁    \n"
      "           丑      子      亥      戌      酉      申      未      午      巳    \n"
      " 干藏    辛己癸    癸     甲壬   丁戊辛    辛    戊庚壬  乙丁己   丁己   丙戊庚  \n\n"
      "         海中金  海中金  大海水  大海水  石榴木  石榴木  天上火  天上火  沙中土\n\n"
      " 起始年   2024    2034    2044    2054    2064    2074    2084    2094    2104    \n"
      "          甲辰    甲寅    甲子    甲戌    甲申    甲午    甲辰    甲寅    甲子    \n"
      "         >佛灯火  大溪水  海中金  山头火  泉中水  沙中金  佛灯火  大溪水  海中金  \n"
      "          <乙巳    乙卯    乙丑    乙亥    乙酉    乙未    乙巳    乙卯    乙丑    \n"
      "         >佛灯火  大溪水  海中金  山头火  泉中水  沙中金  佛灯火  大溪水  海中金  \n"
      "          <丙午    丙辰    丙寅    丙子    丙戌    丙申    丙午    丙辰    丙寅    \n"
      "         >天河水  沙中土  炉中火  涧下水  屋上土  山下火  天河水  沙中土  炉中火  \n"
      "          <丁未    丁巳    丁卯    丁丑    丁亥    丁酉    丁未    丁巳    丁卯    \n"
      "         >天河水  沙中土  炉中火  涧下水  屋上土  山下火  天河水  沙中土  炉中火  \n"
      "          <戊申    戊午    戊辰    戊寅    戊子    戊戌    戊申    戊午    戊辰    \n"
      "         >大驿土  天上火  大林木  城墙土  霹雳火  平地木  大驿土  天上火  大林木  \n"
      "          <己酉    己未    己巳    己卯    己丑    己亥    己酉    己未    己巳    \n"
      "         >大驿土  天上火  大林木  城墙土  霹雳火  平地木  大驿土  天上火  大林木  \n"
      "          <庚戌    庚申    庚午    庚辰    庚寅    庚子    庚戌    庚申    庚午    \n"
      "         >钗钏金  石榴木  路边土  白蜡金  松柏木  壁上土  钗钏金  石榴木  路边土  \n"
      "          <辛亥    辛酉    辛未    辛巳    辛卯    辛丑    辛亥    辛酉    辛未    \n"
      "         >钗钏金  石榴木  路边土  白蜡金  松柏木  壁上土  钗钏金  石榴木  路边土  \n"
      "          <壬子    壬戌    壬申    壬午    壬辰    壬寅    壬子    壬戌    壬申    \n"
      "         >桑松木  大海水  剑锋金  杨柳木  长流水  金泊金  桑松木  大海水  剑锋金  \n"
      "          <癸丑    癸亥    癸酉    癸未    癸巳    癸卯    癸丑    癸亥    癸酉    \n"
      "         >桑松木  大海水  剑锋金  杨柳木  长流水  金泊金  桑松木  大海水  剑锋金  \n"
      " 结束年   2033    2043    2053    2063    2073    2083    2093    2103    2113    ");
  // clang-format on
}

TEST(FourPillarsChart, ALateZiHourKeepsItsDayOnlyWhenToldApart) {
  const auto cast = [](Moment moment, bool split) {
    return text_of(cast_four_pillars_chart(born(moment, Sex::male, split)).pillars);
  };
  EXPECT_EQ(cast(at(2000, 1, 1, 23, 30), false), "己卯 丙子 己未 甲子");
  // With the split the day stays 戊午, but the hour is still 甲子, which belongs to the following 己
  // day; a 戊 day's own would be 壬子.
  EXPECT_EQ(cast(at(2000, 1, 1, 23, 30), true), "己卯 丙子 戊午 甲子");
  EXPECT_EQ(cast(at(2000, 1, 1, 22, 59), true), "己卯 丙子 戊午 癸亥");
}

TEST(FourPillarsChart, LuckCountsToTheTermOnItsSide) {
  // Men of a yang year and women of a yin year count forward to the next term, the others back to
  // the last one. The first luck pillar is the month's neighbour on that side.
  struct Case {
    Moment birth;
    Sex sex;
    const char* governing_term;
    const char* first_luck_pillar;
    // Years, months and days. Worked for the first case: 17667 minutes back to 大雪 are 4 years of
    // 4320, then 1 month of 360, then 27 minutes, which make 2 days.
    std::array<int, 3> age;
  };
  // 大雪 2023-12-07 17:32:55, 小寒 2024-01-06 04:49:22, 立春 2024-02-04 16:27:08,
  // 惊蛰 2024-03-05 10:22:45. 2023 is a yin year, 2024 a yang year.
  const Case cases[] = {
      {at(2023, 12, 20), Sex::male, "大雪", "癸亥", {4, 1, 2}},
      {at(2023, 12, 20), Sex::female, "大雪", "乙丑", {5, 8, 24}},
      {at(2024, 1, 3), Sex::male, "大雪", "癸亥", {8, 9, 2}},
      {at(2024, 1, 3), Sex::female, "大雪", "乙丑", {1, 0, 24}},
      {at(2024, 2, 4, 16, 27), Sex::male, "小寒", "甲子", {9, 9, 28}},
      {at(2024, 2, 4, 16, 27), Sex::female, "小寒", "丙寅", {0, 0, 0}},
      {at(2024, 2, 4, 16, 28), Sex::male, "立春", "丁卯", {9, 10, 29}},
      {at(2024, 2, 4, 16, 28), Sex::female, "立春", "乙丑", {0, 0, 0}},
  };
  // The births at 16:27 and 16:28 lie on either side of 立春. That minute turns a yin year into a
  // yang one, so the direction flips for both sexes along with the governing term.
  for (const auto& [birth, sex, term, first_pillar, age] : cases) {
    SCOPED_TRACE(date_time_text(parts_of(birth)));
    const Chart chart = cast_four_pillars_chart(born(birth, sex));
    const LuckStart& start = chart.luck.start;
    EXPECT_EQ(solar_term_names[chart.governing_term.term], term);
    EXPECT_EQ(pillar_name_of_number(chart.luck.pillars[0].pillar), first_pillar);
    EXPECT_EQ((std::array{start.years, start.months, start.days}), age);
  }
}

TEST(FourPillarsChart, TheLuckDateCountsMonthsOfThirtyDays) {
  // 5000 minutes are 4320 + 360 + 26 × 12 with 8 left over, which are dropped. The age is then
  // added to the date part by part.
  EXPECT_EQ(luck_start({1990, 1, 1}, 5000min), (LuckStart{1, 1, 26, 1991, 2, 27}));
  EXPECT_EQ(luck_start({1990, 12, 20}, 180min), (LuckStart{0, 0, 15, 1991, 1, 5}));
  // Any day up to 30 is kept in every month, so 30 February is a valid result here. In the next
  // case the 31st is over the limit even with nothing added and becomes the 1st of the next month.
  EXPECT_EQ(luck_start({1990, 2, 25}, 60min), (LuckStart{0, 0, 5, 1990, 2, 30}));
  EXPECT_EQ(luck_start({1990, 12, 31}, 11min), (LuckStart{0, 0, 0, 1991, 1, 1}));
}

TEST(FourPillarsChart, EachPatternHasItsWording) {
  // 甲 and 乙 claim wood; 戊辰, 己巳, 庚寅 and 辛卯 offer it as their na-yin.
  const std::pair<FourPillars, const char*> cases[] = {
      {pillars("丙寅", "丁卯", "甲子", "丙子"), "为无名格\n"},
      {pillars("乙丑", "丁卯", "甲子", "丙子"), "为无名格，且争名\n"},
      {pillars("戊辰", "丁卯", "甲子", "丙子"), "为有名格\n"},
      {pillars("戊辰", "己巳", "甲子", "乙丑"), "为有名格，称之为各得其所格\n"},
      {pillars("庚寅", "辛卯", "甲子", "丙子"), "为多名格\n"},
      {pillars("戊辰", "丁卯", "甲子", "乙丑"), "为争名格\n"},
  };
  // Any valid birth will do, as only the pattern is replaced before the text is written. Claims
  // against offers run 1 to 0, 2 to 0, 1 to 1, 2 to 2, 1 to 2 and 2 to 1.
  Chart chart = cast_four_pillars_chart(born(at(2000, 1, 1)));
  for (const auto& [four, wording] : cases) {
    chart.pattern = pattern_of(four);
    // The line break at the end of each wording matters: without it 为无名格 would also be found in
    // the longer text that goes on with 且争名.
    EXPECT_THAT(plain(chart_text(chart, {}, {})), HasSubstr(wording));
  }
}

TEST(FourPillarsChart, ATrigramNeedsAllItsMembers) {
  // Members may be stems or branches from any pillar. 子 and 癸 are here too, but the north also
  // needs 壬, so it is not listed; the last case has all three.
  EXPECT_THAT(converging_trigrams(pillars("甲寅", "乙卯", "丙子", "癸丑")),
              ElementsAre("东方震卦", "东北艮卦"));
  EXPECT_THAT(converging_trigrams(pillars("庚午", "辛未", "丙申", "丁酉")),
              ElementsAre("南方离卦", "西方兑卦", "西南坤卦"));
  EXPECT_THAT(converging_trigrams(pillars("壬子", "癸巳", "戊辰", "戊辰")),
              ElementsAre("北方坎卦", "东南巽卦"));
}

TEST(FourPillarsChart, TheHeaderGivesTheOtherCalendar) {
  // 癸卯 乙卯 己卯 丁卯: no trigram, on a day without a term.
  const std::string leap = marked(text_for({{"2023", "3", "22", "06", "0"}}));
  EXPECT_THAT(leap, HasSubstr("\n 农历日期   2023年  2闰月 1日   06时   0分   \n\n"));
  EXPECT_THAT(leap, HasSubstr("< 乾造       癸卯    乙卯    己卯    丁卯\n>"));
  EXPECT_THAT(leap, HasSubstr(" 汇卦：\n         此八字局中无汇卦\n\n"));
  EXPECT_THAT(leap, HasSubstr("< 当日节气：当日无节气\n\n 命主从"));
  // The same day entered the other way round. The flag picks the leap month; without it the date
  // would be a month earlier.
  EXPECT_THAT(plain(text_for({{"2023", "2", "1", "6", "0"}, Calendar::lunar, true})),
              HasSubstr("\n 公历日期   2023年  3月    22日   6时   0分   \n\n"));
}

}  // namespace
}  // namespace chengyue::four_pillars
