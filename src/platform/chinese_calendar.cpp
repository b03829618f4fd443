/*
 * Answers calendar questions by searching two sorted tables, one of lunar month starts and one of
 * solar term moments. Lunar dates come from the first table alone. Solar years, months and their
 * pillars all rest on one count, the solar months since the first 立春 in the second table, so they
 * turn at the same second. Day and hour pillars need no table and are counted from a known day.
 */
#include "platform/chinese_calendar.h"

#include <algorithm>
#include <cstdint>

namespace chengyue {
namespace {

namespace chrono = std::chrono;

struct MonthStart {
  int first_day;  // days since 1970-01-01
  int year;
  int month;
  bool leap;
};

// Defines, both in order of time:
//   month_starts   from before the calendar's range to after it;
//   term_seconds   since 1970-01-01 00:00, 24 a year from 小寒 of `first_term_year`.
#include "calendar_tables.inc"

constexpr SolarTerm first_term_of_january = solar_term_names.key_of("小寒");
// The index of the first 立春 in term_seconds. It is 2, since 小寒 and 大寒 come before it.
constexpr int terms_before_spring = solar_term_names.key_of("立春") - first_term_of_january;

Day first_day_of(const MonthStart& month) { return Day(chrono::days(month.first_day)); }

TermMoment term_at(int index) {
  return {first_term_of_january + index, Moment(chrono::seconds(term_seconds.at(index)))};
}

int current_term_index(Moment moment) {
  // Finds the first term after the moment and steps back one, so a moment equal to a term's own
  // second already belongs to that term.
  const auto next = std::ranges::upper_bound(term_seconds, moment.time_since_epoch().count());
  return static_cast<int>(next - term_seconds.begin()) - 1;
}

// Whole solar months since 立春 of `first_term_year`.
int solar_months_before(Moment moment) {
  // Two terms make a solar month. At index 3, 雨水, (3 - 2) / 2 is 0, still the first month; at
  // index 4, 惊蛰, it is 1.
  return (current_term_index(moment) - terms_before_spring) / 2;
}

}  // namespace

std::optional<LunarDate> solar_to_lunar(Day day) {
  if (!in_calendar_range(day)) {
    return std::nullopt;
  }
  // The last month that starts on or before the day. Stepping back is valid because the table
  // starts before the calendar's range.
  const MonthStart& month =
      *std::prev(std::ranges::upper_bound(month_starts, day, {}, first_day_of));
  const auto days_into_month = static_cast<int>((day - first_day_of(month)).count());
  return LunarDate{.year = month.year,
                   .month = LunarMonth::from_number(month.month),
                   .leap = month.leap,
                   .day = LunarDay::from_number(days_into_month + 1)};
}

std::optional<Day> lunar_to_solar(int year, int month, int day, bool leap) {
  auto start = std::ranges::find_if(
      month_starts, [&](const MonthStart& row) { return row.year == year && row.month == month; });
  // The test of the first day also ensures that a later row exists for std::next below, as the
  // table runs on past the range.
  if (start == month_starts.end() || day < 1 || first_day_of(*start) > last_calendar_day) {
    return std::nullopt;
  }
  // A leap month has the number of the month it follows and stands right after it, so the search
  // above stops at the ordinary one.
  if (leap && std::next(start)->leap) {
    ++start;
  }
  const Day found = first_day_of(*start) + chrono::days(day - 1);
  // Day 30 of a 29-day month would land on the first day of the next month, and is refused here.
  // The range test must come first: past the range there may be no next row.
  if (!in_calendar_range(found) || found >= first_day_of(*std::next(start))) {
    return std::nullopt;
  }
  return found;
}

std::string lunar_month_text(const LunarDate& date) {
  return std::string(date.leap ? "闰" : "").append(lunar_month_names[date.month]).append("月");
}

Moment solar_term_moment(int year, SolarTerm term) {
  return term_at((year - first_term_year) * SolarTerm::count + (term - first_term_of_january))
      .moment;
}

TermMoment current_term(Moment moment) { return term_at(current_term_index(moment)); }

std::optional<TermMoment> solar_term_on(Day day) {
  // Looks from the last second of the day, so that a term at any time of that day has been
  // reached. Terms lie about two weeks apart, so a day holds one at most.
  const TermMoment latest = current_term(day + chrono::days(1) - chrono::seconds(1));
  return latest.moment >= day ? std::optional(latest) : std::nullopt;
}

MonthTerms month_terms_of(Moment moment) {
  // Counting in twos from 立春 lands on a 节 and passes over the term in mid-month.
  const int governing = terms_before_spring + 2 * solar_months_before(moment);
  return {term_at(governing), term_at(governing + 2)};
}

int solar_year_of(Moment moment) {
  return first_term_year + solar_months_before(moment) / SolarMonth::count;
}

Pillar day_pillar_of(Day day) {
  constexpr Day a_jiazi_day{chrono::year(1949) / 10 / 1};
  // Day 0 of the count is number 1, 甲子. Earlier days give numbers of 0 and less, so this relies on
  // from_number to wrap them round.
  return Pillar::from_number(static_cast<int>((day - a_jiazi_day).count()) + 1);
}

FourPillars pillar_numbers_of_moment(Moment moment) {
  // Month pillars run on without a break, and a 甲子 year opens with 丙寅.
  constexpr Pillar first_month =
      Pillar::named("丙寅") + Pillar::of_year(first_term_year).index() * SolarMonth::count;
  const Pillar day = day_pillar_of(pillar_day_of(moment));
  const auto hour = static_cast<int>((moment - day_of(moment)) / chrono::hours(1));
  return {.year = Pillar::of_year(solar_year_of(moment)),
          .month = first_month + solar_months_before(moment),
          .day = day,
          .hour = hour_pillar_of(day, Branch::zi + (hour + 1) / 2)};
}

}  // namespace chengyue
