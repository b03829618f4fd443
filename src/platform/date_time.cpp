/*
 * Converts between civil moments and their separate parts, and writes the parts as Chinese text.
 * Going to a moment forces the parts into a real date, while the text takes them as they are.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>

namespace chengyue {

namespace chrono = std::chrono;

int days_in_month(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

Moment make_date_time(const DateTimeParts& parts) {
  const int year = std::clamp(parts.year, first_year, last_year);
  const int month = std::clamp(parts.month, 1, 12);
  // Year and month are clamped first because they decide how long the month is: 31 February 2023
  // becomes the 28th.
  const int day = std::clamp(parts.day, 1, days_in_month(year, month));
  return Day(chrono::year(year) / month / day) + chrono::hours(std::clamp(parts.hour, 0, 23)) +
         chrono::minutes(std::clamp(parts.minute, 0, 59)) +
         chrono::seconds(std::clamp(parts.second, 0, 59));
}

DateTimeParts parts_of(Moment moment) {
  const chrono::year_month_day date(day_of(moment));
  // day_of rounds down, so the time of day is not negative even before 1970.
  const chrono::hh_mm_ss time(moment - day_of(moment));
  return {.year = int{date.year()},
          .month = static_cast<int>(unsigned{date.month()}),
          .day = static_cast<int>(unsigned{date.day()}),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

std::string date_time_text(const DateTimeParts& parts) {
  const auto [year, month, day, hour, minute, second] = parts;
  std::string text = fmt::format("{}年{}月{}日", year, month, day);
  // A zero is written when a smaller part follows it: 0:05 gives "0时5分" and 8:00:30 gives
  // "8时0分30秒".
  if (hour != 0 || minute != 0 || second != 0) {
    text += fmt::format("{}时", hour);
  }
  if (minute != 0 || second != 0) {
    text += fmt::format("{}分", minute);
  }
  if (second != 0) {
    text += fmt::format("{}秒", second);
  }
  return text;
}

}  // namespace chengyue
