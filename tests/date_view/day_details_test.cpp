/*
 * Checks what is worked out for a moment (pillars, nine stars, mansions, day officer and hours)
 * and the month calendar built for a day. Single moments go through day_details() and often on
 * into text grids, which are compared row by row with row 0 as the header. The last case ties the
 * two halves together: it walks the whole calendar range and requires the marks of the month
 * calendar to agree with the details of the same day.
 */
#include "date_view/day_details.h"

#include <gtest/gtest.h>

#include "date_view/grids.h"
#include "support/values.h"

namespace chengyue::date_view {
namespace {

using namespace std::chrono_literals;

// Indices into DayDetails::periods, in the order of the pillar grid's columns.
enum { year, month, day, hour };

Moment term(int in_year, const char* name) {
  return solar_term_moment(in_year, solar_term_names.key_of(name));
}

// A row as text, with its red cells in brackets.
std::string text_of(const std::vector<GridCell>& row) {
  std::string text;
  for (const GridCell& cell : row) {
    // The bar follows every cell, empty ones too, so a blank week reads as seven bars and a
    // shifted column shows up.
    text += (cell.color == Color::red ? "[" + cell.text + "]" : cell.text) + "|";
  }
  return text;
}

// A Saturday and a 甲辰 day in the 冬至 segment; the last 甲子 day was a Monday.
TEST(DayDetails, NewYearsDayOf2024) {
  const DayDetails details = day_details(at(2024, 2, 10, 9, 15));
  const GridCells pillars = pillar_grid(details);
  EXPECT_EQ(text_of(pillars[0]), "|年|月|日|时|");
  EXPECT_EQ(text_of(pillars[1]), "公历|2024|2|10|9|");
  EXPECT_EQ(text_of(pillars[2]), "农历|2024|正月|初一|9|");
  EXPECT_EQ(text_of(pillars[3]), "干支|甲辰|丙寅|甲辰|己巳|");
  EXPECT_EQ(text_of(pillars[4]), "五行|佛灯火|炉中火|佛灯火|大林木|");
  // In this segment the day star counts up from 1 on 甲子: 甲辰 is the 41st, and 41 modulo nine is 5,
  // 五黄. Of the four, only 九紫 is among the lucky stars 1, 6, 8 and 9, hence red.
  EXPECT_EQ(text_of(pillars[5]), "九星|三碧|五黄|五黄|[九紫]|");
  EXPECT_EQ(text_of(pillars[6]), "星宿|鬼金羊|[胃土雉]|氐土貉|[轸水蚓]|");

  const GridCells hours = hour_grid(details);
  EXPECT_EQ(text_of(hours[1]), "23-01|甲子|海中金|四绿|鬼金羊|天牢|");
  EXPECT_EQ(text_of(hours[12]), "21-23|乙亥|山头火|[六白]|[尾火虎]|[玉堂]|");
  EXPECT_EQ(hours[1][1].background, Color::white);
  EXPECT_EQ(hours[12][1].background, Color::pale_yellow);
  // In the 寅 month a 寅 day is 建 and a 卯 day 除, so this 辰 day is 满.
  EXPECT_EQ(day_officer_names[details.officer], "满");
}

TEST(DayDetails, StarsTurnAtTheSecondOfATermAndWithTheEra) {
  // Year stars fall by one a year without a break: 9 in 1901 less 83 is 7 modulo nine in 1984. Day
  // stars rise before 夏至 and fall after it, 1, 2, 1 over three days. At 甲子 they start anew: 31
  // December 2023 was the sixtieth day with star 6, and the next day has 1, not 7.
  struct Case {
    Moment moment;
    int period;
    int star;
  };
  // 夏至 2024 fell at 04:51 of a 丙辰 day, the 53rd of the sixty.
  const Case cases[] = {
      {term(2024, "立春") - 1s, year, 4},  {term(2024, "立春"), year, 3},
      {term(2024, "立春") - 1s, month, 6}, {term(2024, "立春"), month, 5},
      {term(2024, "夏至") - 1s, day, 2},   {term(2024, "夏至"), day, 2},
      {term(2024, "夏至") - 1s, hour, 6},  {term(2024, "夏至"), hour, 4},
      {at(2024, 6, 20), day, 1},           {at(2024, 6, 22), day, 1},
      {at(2023, 12, 31), day, 6},          {at(2024, 1, 1), day, 1},
      {at(1901, 6, 1), year, 9},           {at(1923, 6, 1), year, 5},
      {at(1924, 6, 1), year, 4},           {at(1984, 1, 15), year, 8},
      {at(1984, 6, 1), year, 7},           {at(2043, 6, 1), year, 2},
      {at(2044, 6, 1), year, 1},           {at(2048, 6, 1), year, 6},
  };
  // The hour star at 夏至 belongs to 寅, two after 子. On a 辰 day it counts up from 4 before the term,
  // making 6, and down from 6 after it, making 4.
  for (const auto& [moment, period, star] : cases) {
    EXPECT_EQ(day_details(moment).periods[period].star.number(), star)
        << date_time_text(parts_of(moment)) << ", period " << period;
  }
  // The day is 戊戌 on both sides of the term. 戌 is nine after 丑, the old month, which gives 收, but
  // eight after 寅, the new one, which gives 成.
  EXPECT_EQ(day_officer_names[day_details(term(2024, "立春") - 1s).officer], "收");
  EXPECT_EQ(day_officer_names[day_details(term(2024, "立春")).officer], "成");
}

TEST(DayDetails, YearAndMonthMansionsGoByTheLunarDate) {
  const auto mansions_of = [](int lunar_year, int lunar_month, bool leap = false) {
    const DayDetails details =
        day_details(lunar_to_solar(lunar_year, lunar_month, 1, leap).value());
    return std::pair(details.periods[year].mansion.number(),
                     details.periods[month].mansion.number());
  };
  // The first day of lunar 1984 came before 立春, yet it already has the new year's mansion. A leap
  // month shares the mansion of the month it repeats: 13 for the first month plus 9 is 22 for the
  // tenth, leap or not.
  EXPECT_EQ(mansions_of(1984, 1), std::pair(11, 13));
  EXPECT_EQ(mansions_of(1984, 10, true), std::pair(11, 22));
  EXPECT_EQ(mansions_of(1984, 12), std::pair(11, 24));
  // There are 28 mansions, so 28 is followed by 1.
  EXPECT_EQ(mansions_of(1901, 4), std::pair(12, 28));
  EXPECT_EQ(mansions_of(1901, 5), std::pair(12, 1));
}

TEST(DayDetails, FromElevenEverythingOfTheDayIsTheNextDays) {
  const DayDetails evening = day_details(at(2024, 2, 10, 22, 59, 59));
  const DayDetails late = day_details(at(2024, 2, 10, 23));
  const DayDetails next = day_details(at(2024, 2, 11));
  EXPECT_EQ(pillar_name_of_number(evening.periods[day].pillar), "甲辰");
  EXPECT_EQ(text_of(pillar_grid(late)[1]), "公历|2024|2|10|23|");
  // Rows 1 and 2 are left out because they show the clock hour, 23 against 0.
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(text_of(pillar_grid(late)[row]), text_of(pillar_grid(next)[row]));
  }
  for (int row = 1; row <= 12; ++row) {
    EXPECT_EQ(text_of(hour_grid(late)[row]), text_of(hour_grid(next)[row]));
  }
  EXPECT_EQ(late.officer, next.officer);
  EXPECT_EQ(late.almanac.suited, next.almanac.suited);

  // At 23:00 the day in force is 1 January 2049, past the last calendar day, and must still be
  // worked out. Its 子 hour directly follows the 亥 hour that holds 22:00, so the pillars differ by
  // one.
  const Pillar last_hour = day_details(at(2048, 12, 31, 22)).periods[hour].pillar;
  EXPECT_EQ(day_details(at(2048, 12, 31, 23)).hours[Branch::zi].period.pillar, last_hour + 1);
}

TEST(MonthCalendar, MonthsOfFourAndSixRows) {
  // February 2015 began on a Sunday and had 28 days, so it fills four rows. August began on a
  // Saturday and needs six. The grid keeps its size, with blank rows where no days are left.
  const GridCells february = month_grid(build_month_calendar(day_of(at(2015, 2, 10)), {}));
  EXPECT_EQ(text_of(february[1]), "1|2|3|4|5|6|7|");
  EXPECT_EQ(text_of(february[4]), "22|23|24|25|26|27|28|");
  EXPECT_EQ(text_of(february[5]), "|||||||");

  const GridCells august = month_grid(build_month_calendar(day_of(at(2015, 8, 31)), {}));
  EXPECT_EQ(text_of(august[1]), "||||||1|");
  EXPECT_EQ(text_of(august[6]), "30|31||||||");
}

TEST(MonthCalendar, DaysBeforeTheRangeAreShownButNeverMarked) {
  // The range starts on 19 February 1901, so the week of the 3rd lies before it. Both filters are
  // on, and the cells must still stay white.
  const GridCells grid = month_grid(build_month_calendar(first_calendar_day, {true, "祭祀"}));
  EXPECT_EQ(text_of(grid[2]), "3|4|5|6|7|8|9|");
  for (const GridCell& cell : grid[2]) {
    EXPECT_EQ(cell.background, Color::white);
  }
}

TEST(MonthCalendar, EveryDayIsMarkedAsItsDetailsAtMidnightSay) {
  // The walk begins at the second day because the mansion checks need the details of the day
  // before.
  DayDetails before = day_details(first_calendar_day);
  for (Day each = first_calendar_day + std::chrono::days(1); each <= last_calendar_day; ++each) {
    // The activity changes with the day of the month, so several are tried without building the
    // month once for each.
    const std::string_view activity =
        filter_activities[parts_of(each).day % filter_activities.size()];
    const MonthCalendar weeks = build_month_calendar(each, {true, activity});
    const MonthDay marked = weeks[week_of(each)][weekday_of(each)].value();
    const DayDetails details = day_details(each);
    const int star = details.periods[day].star.number();
    ASSERT_EQ(marked.day, each);
    ASSERT_EQ(marked.has_lucky_star, star == 1 || star == 6 || star >= 8);
    ASSERT_EQ(marked.suits_activity, details.almanac.suited.find(activity) != std::string::npos);

    // Day mansions never skip. Hour mansions run on too, but start anew from each 甲子 day's own.
    const Period& today = details.periods[day];
    ASSERT_EQ(today.mansion, before.periods[day].mansion + 1);
    if (today.pillar == Pillar::named("甲子")) {
      // Sixty days hold 720 double hours, 20 modulo 28, while the day mansion moves on by 60,
      // which is 4. The two would drift apart without this new start.
      ASSERT_EQ(details.hours[Branch::zi].period.mansion, today.mansion);
    } else {
      ASSERT_EQ(details.hours[Branch::zi].period.mansion,
                before.hours[Branch::hai].period.mansion + 1);
    }
    before = details;
  }
}

}  // namespace
}  // namespace chengyue::date_view
