/*
 * Turns typed birth input into a case only if its texts are whole numbers and its time passes the
 * same check as rows read from the book.
 */
#include "shell/case_record.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"

namespace chengyue {
namespace {

bool is_whole_number(std::string_view text) {
  const std::optional<double> number = parse_number(text);
  return number && *number == whole_part(*number);
}

}  // namespace

bool can_be_saved(const EnteredTime& time) {
  DateTimeParts numbers = time.numbers;
  if (time.calendar == Calendar::lunar) {
    // Any lunar month may have a 29th and a 30th, so those are as good as its first.
    numbers.day = numbers.day == 29 || numbers.day == 30 ? 1 : numbers.day;
  } else if (time.leap_month) {
    return false;
  }
  // A date and time must come back unchanged from the conversion. A lunar 30 February is tried as
  // 1 February and so passes.
  return parts_of(make_date_time(numbers)) == numbers;
}

std::optional<CaseRecord> read_case(std::string name, const BirthInput& input) {
  const auto& [year, month, day, hour, minute] = input.texts;
  // A leap month still set in Gregorian input is dropped here, since can_be_saved would refuse it.
  const EnteredTime time{numbers_of(input.texts), input.calendar,
                         input.calendar == Calendar::lunar && input.leap_month};
  if (!std::ranges::all_of(std::array{year, month, day, hour, minute}, is_whole_number) ||
      !can_be_saved(time)) {
    return std::nullopt;
  }
  return CaseRecord{std::move(name), input.sex, time};
}

}  // namespace chengyue
