#pragma once

// From what a panel holds to a birth. This is the one place where a birth is checked: past it,
// the rules have no error paths.

#include <optional>
#include <string>
#include <string_view>

#include "platform/chinese_calendar.h"
#include "platform/date_time.h"

namespace chengyue {

enum class Sex { male, female };
enum class Calendar { gregorian, lunar };

// The five lists of a panel, as typed but in half-width characters.
struct DateTimeTexts {
  std::string year;
  std::string month;
  std::string day;
  std::string hour;
  std::string minute;
};

struct BirthInput {
  DateTimeTexts texts;
  Calendar calendar = Calendar::gregorian;
  bool leap_month = false;
  Sex sex = Sex::male;
  bool split_zi_hour = false;  // 早晚子时: a birth from 23:00 stays on its calendar day
};

// A date and time in either calendar, as numbers to put into a panel.
struct EnteredTime {
  DateTimeParts numbers;
  Calendar calendar = Calendar::gregorian;
  bool leap_month = false;

  friend bool operator==(const EnteredTime&, const EnteredTime&) = default;
};

struct Birth {
  Moment moment;
  LunarDate lunar_date;
  Sex sex = Sex::male;
  bool split_zi_hour = false;
};

inline constexpr std::string_view impossible_birth_message =
    "出生日期无效或超出范围（公历1901年2月19日至2048年12月31日）";

// Unclamped, and unchecked: what is no number reads as 0, and a fraction is dropped.
DateTimeParts numbers_of(const DateTimeTexts& texts);

// Each of the five texts must be a number or blank. A Gregorian date is then clamped and always
// gives a day; a lunar date must exist.
std::optional<Day> gregorian_day_of(const BirthInput& input);

// Nothing if the input gives no day, or one outside the calendar's range.
std::optional<Birth> read_birth(const BirthInput& input);

// Luck runs forward for a man of a yang year and a woman of a yin year.
constexpr Direction luck_direction(Sex sex, Stem year) {
  return (sex == Sex::male) == year.is_yang() ? Direction::forward : Direction::backward;
}

}  // namespace chengyue
