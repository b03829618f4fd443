/*
 * Tests the calendar arithmetic beneath the charts: solar terms, lunar dates in both directions,
 * pillars and date texts. Known moments pin the results down at difficult points, and a walk over
 * the whole range checks that each day follows from the one before. Together they catch both a
 * constant shift, which the walk alone could miss, and a single bad day.
 */
#include "platform/chinese_calendar.h"

#include <gtest/gtest.h>

#include "support/values.h"

namespace chengyue {
namespace {

using namespace std::chrono_literals;

TEST(ChineseCalendar, TermMomentsAreThePublishedOnes) {
  const std::pair<const char*, Moment> known[] = {
      {"立春", at(2024, 2, 4, 16, 27, 8)},
      {"立春", at(2025, 2, 3, 22, 10, 28)},
      {"春分", at(2000, 3, 20, 15, 35, 14)},
      {"冬至", at(2021, 12, 21, 23, 59, 18)},
  };
  for (const auto& [name, moment] : known) {
    const SolarTerm term = solar_term_names.key_of(name);
    // Calculated moments may be off by a second. 冬至 of 2021 leaves little room: 42 seconds later
    // it would fall on the next day.
    EXPECT_LE(abs(solar_term_moment(parts_of(moment).year, term) - moment), 1s) << name;
    EXPECT_EQ(solar_term_on(day_of(moment)).value().term, term);
    EXPECT_FALSE(solar_term_on(day_of(moment + 24h)));
  }
}

TEST(ChineseCalendar, HardMonthsStartOnThePublishedDays) {
  const std::pair<Moment, const char*> known[] = {
      {at(1901, 2, 19), "正月"},    {at(1906, 4, 24), "四月"},   {at(1914, 11, 17), "十月"},
      {at(1916, 2, 3), "正月"},     {at(1920, 11, 10), "十月"},  {at(1984, 11, 23), "闰十月"},
      {at(2014, 10, 24), "闰九月"}, {at(2023, 3, 22), "闰二月"}, {at(2033, 12, 22), "闰冬月"},
  };
  for (const auto& [start, month] : known) {
    const LunarDate date = solar_to_lunar(day_of(start)).value();
    EXPECT_EQ(lunar_month_text(date), month);
    EXPECT_EQ(date.day.number(), 1) << date_time_text(parts_of(start));
  }
}

TEST(ChineseCalendar, EveryDayConvertsBothWaysAndPillarsRunOn) {
  // Noon of the day before the range: pillars are defined there although lunar dates are not.
  FourPillars before = pillar_numbers_of_moment(first_calendar_day - 12h);
  // The range opens on the first day of a lunar year, so 30 lets the first check accept a day 1.
  int last_lunar_day = 30;
  for (Day day = first_calendar_day; day <= last_calendar_day; ++day) {
    const LunarDate date = solar_to_lunar(day).value();
    ASSERT_EQ(lunar_to_solar(date.year, date.month.number(), date.day.number(), date.leap), day);
    ASSERT_TRUE(date.day.number() == last_lunar_day + 1 ||
                (date.day.number() == 1 && last_lunar_day >= 29));
    last_lunar_day = date.day.number();

    const FourPillars now = pillar_numbers_of_moment(day + 12h);
    ASSERT_EQ(now.day, before.day + 1);
    // From noon to noon there are twelve double hours.
    ASSERT_EQ(now.hour, before.hour + 12);
    ASSERT_LE(now.month - before.month, 1);
    // The year pillar may move only together with the month pillar, and only when that enters 寅,
    // which is 立春 and not the lunar new year.
    const bool spring_begins = now.month != before.month && now.month.branch() == Branch::yin;
    ASSERT_EQ(now.year - before.year, spring_begins ? 1 : 0);
    before = now;
  }
}

TEST(ChineseCalendar, RefusesWhatDoesNotExistOrIsOutOfRange) {
  EXPECT_FALSE(solar_to_lunar(day_of(at(1901, 2, 18))));
  EXPECT_FALSE(solar_to_lunar(day_of(at(2049, 1, 1))));
  // The twelfth month of lunar 2048 is real but begins in January 2049, past the end. The first
  // month of 2024 had only 29 days.
  const DateTimeParts impossible[] = {{1900, 12, 1}, {2048, 12, 1}, {2049, 10, 1}, {2024, 1, 30},
                                      {2024, 13, 1}, {2024, 0, 1},  {2024, 2, 0},  {2024, 2, 31}};
  for (const DateTimeParts& date : impossible) {
    EXPECT_FALSE(lunar_to_solar(date.year, date.month, date.day, true)) << date_time_text(date);
  }
  // 2024 has no leap month, so the flag is ignored.
  EXPECT_EQ(lunar_to_solar(2024, 1, 1, true), day_of(at(2024, 2, 10)));
}

TEST(ChineseCalendar, PillarsTurnAtTheSecondOfTheTermAndAtEleven) {
  // Taken from the calculation, not written out, so that one second less is exactly the last
  // moment of the old year.
  const Moment spring = solar_term_moment(2024, solar_term_names.key_of("立春"));
  const std::pair<Moment, const char*> cases[] = {
      {at(1949, 10, 1, 15), "己丑 癸酉 甲子 壬申"},
      {spring - 1s, "癸卯 乙丑 戊戌 庚申"},
      {spring, "甲辰 丙寅 戊戌 庚申"},
      {at(2000, 1, 1, 22, 59, 59), "己卯 丙子 戊午 癸亥"},
      {at(2000, 1, 1, 23), "己卯 丙子 己未 甲子"},
      {at(2000, 1, 2, 0, 59), "己卯 丙子 己未 甲子"},
      {at(2000, 1, 2, 1), "己卯 丙子 己未 乙丑"},
  };
  for (const auto& [moment, pillars] : cases) {
    EXPECT_EQ(text_of(pillar_numbers_of_moment(moment)), pillars);
  }
}

TEST(DateTime, TextGoesAsFarAsTheTimeIsNotZero) {
  // The smallest part that is not zero decides where the text ends, and zeros before it are
  // written out. Midnight therefore shows the date alone.
  EXPECT_EQ(date_time_text({1990, 5, 20, 0, 0, 0}), "1990年5月20日");
  EXPECT_EQ(date_time_text({1990, 5, 20, 8, 0, 0}), "1990年5月20日8时");
  EXPECT_EQ(date_time_text({1990, 5, 20, 0, 5, 0}), "1990年5月20日0时5分");
  EXPECT_EQ(date_time_text({1990, 5, 20, 0, 0, 7}), "1990年5月20日0时0分7秒");
}

}  // namespace
}  // namespace chengyue
