#pragma once

// The published Chinese calendar, in China standard time. The astronomy is done once, at build
// time, by tools/make_calendar_tables; everything here is a look-up.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/date_time.h"
#include "reference/seasons.h"

namespace chengyue {

inline constexpr Day first_calendar_day{std::chrono::year(1901) / 2 / 19};
inline constexpr Day last_calendar_day{std::chrono::year(2048) / 12 / 31};

constexpr bool in_calendar_range(Day day) {
  return first_calendar_day <= day && day <= last_calendar_day;
}

constexpr Day nearest_calendar_day(Day day) {
  return std::clamp(day, first_calendar_day, last_calendar_day);
}

struct LunarDate {
  int year = 0;
  LunarMonth month;
  bool leap = false;
  LunarDay day;
};

// Nothing outside the calendar's range.
std::optional<LunarDate> solar_to_lunar(Day day);

// Nothing if there is no such date in the calendar's range. `leap` is ignored unless the year has
// that leap month.
std::optional<Day> lunar_to_solar(int year, int month, int day, bool leap);

// "闰冬月"
std::string lunar_month_text(const LunarDate& date);

// The functions below serve the years 1880 to 2079, a wide margin around the calendar's range.

struct TermMoment {
  SolarTerm term;
  Moment moment;
};

// The term as it falls in a Gregorian year, so 小寒 and 大寒 are those of its January.
Moment solar_term_moment(int year, SolarTerm term);

// The latest term whose moment has been reached.
TermMoment current_term(Moment moment);

std::optional<TermMoment> solar_term_on(Day day);

// The 节 that opened the solar month of a moment, and the one that will end it.
struct MonthTerms {
  TermMoment governing;
  TermMoment next;
};

MonthTerms month_terms_of(Moment moment);

// The year that began at the latest 立春.
int solar_year_of(Moment moment);

// The day whose pillar a moment has: from 23:00 it is the next one.
constexpr Day pillar_day_of(Moment moment) { return day_of(moment + std::chrono::hours(1)); }

Pillar day_pillar_of(Day day);

constexpr Pillar hour_pillar_of(Pillar day, Branch hour) {
  return Pillar::from_number(day.index() * Branch::count + hour.number());
}

struct FourPillars {
  Pillar year;
  Pillar month;
  Pillar day;
  Pillar hour;

  constexpr std::array<Pillar, 4> all() const { return {year, month, day, hour}; }
};

// The year turns at 立春 and the month at each 节, to the second; the day turns at 23:00.
FourPillars pillar_numbers_of_moment(Moment moment);

}  // namespace chengyue
