/*
 * Corrects a panel's time for the city and gives it back in the panel's own calendar. The
 * correction works on the Gregorian day, so a lunar date is converted before it and back after it.
 */
#include "birth/calibration.h"

#include "solar_time/true_solar_time.h"

namespace chengyue {
namespace {

Calibration as_gregorian(Moment moment) {
  // An absurd hour or minute can carry the date out of the years that can be written.
  if (moment < make_date_time({first_year, 1, 1}) ||
      moment > make_date_time({last_year, 12, 31, 23, 59})) {
    return CalibrationFailure::impossible_birth;
  }
  return EnteredTime{parts_of(moment), Calendar::gregorian, false};
}

Calibration as_lunar(Moment moment) {
  // Looked up anew, as the correction can cross midnight into another lunar day or month.
  const std::optional<LunarDate> date = solar_to_lunar(day_of(moment));
  if (!date) {
    return CalibrationFailure::impossible_birth;
  }
  const DateTimeParts time = parts_of(moment);
  return EnteredTime{{date->year, date->month.number(), date->day.number(), time.hour, time.minute},
                     Calendar::lunar,
                     date->leap};
}

}  // namespace

Calibration calibrate_birth_time(const BirthInput& input, const std::string& city,
                                 const std::filesystem::path& city_database) {
  // Checked before the city, so an impossible date is reported even if the city is unknown too.
  const std::optional<Day> day = gregorian_day_of(input);
  if (!day) {
    return CalibrationFailure::impossible_birth;
  }
  const DateTimeParts numbers = numbers_of(input.texts);
  // Nothing is clamped here: minute 90 counts as an hour and a half.
  const auto time = std::chrono::hours(numbers.hour) + std::chrono::minutes(numbers.minute);
  const std::optional<Moment> corrected =
      lookup_city_and_correct_time(*day, time, city, city_database);
  if (!corrected) {
    return CalibrationFailure::unknown_city;
  }
  return input.calendar == Calendar::lunar ? as_lunar(*corrected) : as_gregorian(*corrected);
}

}  // namespace chengyue
