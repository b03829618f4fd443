#include "date_view/month_calendar.h"

#include "almanac/day_almanac.h"
#include "date_view/nine_stars.h"

namespace chengyue::date_view {
namespace {

MonthDay mark_good_day(Day day, const Filters& filters) {
  MonthDay marked{day};
  if (!in_calendar_range(day)) {
    return marked;
  }
  if (filters.by_star) {
    marked.has_lucky_star = nine_star_colors[compute_nine_stars(day).day] == Color::red;
  }
  if (filters.activity) {
    const FourPillars pillars = pillar_numbers_of_moment(day);
    marked.suits_activity =
        is_suited(*filters.activity, SolarMonth::of(pillars.month), pillars.day);
  }
  return marked;
}

}  // namespace

int week_of(Day day) {
  const int days_before = parts_of(day).day - 1;
  const Weekday first = weekday_of(day) - days_before;
  return (first.index() + days_before) / Weekday::count;
}

MonthCalendar build_month_calendar(Day day, const Filters& filters) {
  const DateTimeParts date = parts_of(day);
  const Day first = day - std::chrono::days(date.day - 1);

  MonthCalendar weeks;
  for (int offset = 0; offset < days_in_month(date.year, date.month); ++offset) {
    const Day each = first + std::chrono::days(offset);
    weeks[week_of(each)][weekday_of(each)] = mark_good_day(each, filters);
  }
  return weeks;
}

}  // namespace chengyue::date_view
