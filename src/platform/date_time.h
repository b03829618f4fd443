#pragma once

// Civil time without a zone. A Moment is what a wall clock showed, so 1987-04-12 02:30 exists
// whatever the machine believes about summer time.

#include <chrono>
#include <functional>
#include <string>

#include "reference/seasons.h"

namespace chengyue {

using Moment = std::chrono::local_seconds;
using Day = std::chrono::local_days;

// Tells the current local time. It is handed in, so that tests can set it.
using Clock = std::function<Moment()>;

inline constexpr int first_year = 100;
inline constexpr int last_year = 9999;

// Plain numbers, which need not form a date: a lunar birthday may be the 30th of month 2.
struct DateTimeParts {
  int year = first_year;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

int days_in_month(int year, int month);

// Clamps each part to its range, so 31 February becomes the last day of February.
Moment make_date_time(const DateTimeParts& parts);

DateTimeParts parts_of(Moment moment);

constexpr Day day_of(Moment moment) { return std::chrono::floor<std::chrono::days>(moment); }

constexpr Weekday weekday_of(Day day) {
  return Weekday::from_number(static_cast<int>(std::chrono::weekday(day).c_encoding()) + 1);
}

// "1990年5月20日8时5分": the time goes only as far as it is not zero.
std::string date_time_text(const DateTimeParts& parts);

}  // namespace chengyue
