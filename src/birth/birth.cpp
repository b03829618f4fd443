/*
 * Turns a panel's typed texts into a birth: they are checked, read as numbers, made into a
 * Gregorian day and matched with a lunar date.
 */
#include "birth/birth.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"

namespace chengyue {
namespace {

bool is_number_or_blank(std::string_view text) {
  // An empty text passes too, since nothing but spaces is found in it. Blanks are later read as 0.
  return parse_number(text) || text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

DateTimeParts numbers_of(const DateTimeTexts& texts) {
  const auto read = [](const std::string& text) { return whole_part(number_of(text)); };
  return {read(texts.year), read(texts.month), read(texts.day), read(texts.hour),
          read(texts.minute)};
}

std::optional<Day> gregorian_day_of(const BirthInput& input) {
  const auto& [year, month, day, hour, minute] = input.texts;
  if (!std::ranges::all_of(std::array{year, month, day, hour, minute}, is_number_or_blank)) {
    return std::nullopt;
  }
  const DateTimeParts numbers = numbers_of(input.texts);
  // A lunar date is converted without its time of day.
  if (input.calendar == Calendar::lunar) {
    return lunar_to_solar(numbers.year, numbers.month, numbers.day, input.leap_month);
  }
  return day_of(make_date_time(numbers));
}

std::optional<Birth> read_birth(const BirthInput& input) {
  const std::optional<Day> day = gregorian_day_of(input);
  // A missing day and a day without a lunar date end in the same empty result.
  const std::optional<LunarDate> lunar_date = day ? solar_to_lunar(*day) : std::nullopt;
  if (!lunar_date) {
    return std::nullopt;
  }
  // The date comes from the converted day, never from the texts, which may hold a lunar date; only
  // the time is read from them.
  const DateTimeParts date = parts_of(*day);
  const DateTimeParts time = numbers_of(input.texts);
  return Birth{.moment = make_date_time({date.year, date.month, date.day, time.hour, time.minute}),
               .lunar_date = *lunar_date,
               .sex = input.sex,
               .split_zi_hour = input.split_zi_hour};
}

}  // namespace chengyue
