/*
 * Checks how the texts of the birth panel become a moment, and how a city's calibration changes
 * the entered time. Both are tried in the Gregorian and the lunar calendar, with odd numbers, ends
 * of months and the edges of the supported years.
 */
#include "birth/birth.h"

#include <gtest/gtest.h>

#include "birth/calibration.h"
#include "support/files.h"
#include "support/values.h"

namespace chengyue {
namespace {

BirthInput gregorian(DateTimeTexts texts) { return {std::move(texts)}; }

BirthInput lunar(DateTimeTexts texts, bool leap = false) {
  return {std::move(texts), Calendar::lunar, leap};
}

TEST(Birth, TextsAreReadAsNumbersAndClamped) {
  // In the first case day 31 becomes 28, hour 24 becomes 23 and minute 60 becomes 59. Fractions
  // are cut off, blank fields take their lowest value, and huge or negative numbers go to the
  // nearest end of their range.
  const std::pair<BirthInput, Moment> cases[] = {
      {gregorian({"2001", "2", "31", "24", "60"}), at(2001, 2, 28, 23, 59)},
      {gregorian({" 1990 ", "+5", "20.9", "08", "5e0"}), at(1990, 5, 20, 8, 5)},
      {gregorian({"1990", "", " ", "", "  "}), at(1990, 1, 1)},
      {gregorian({"1990", "1e99", "-1e99", "99999999999", "-5"}), at(1990, 12, 1, 23)},
      {lunar({"2023", "2", "1", "6", "0"}), at(2023, 2, 20, 6)},
      {lunar({"2023", "2", "1", "6", "0"}, true), at(2023, 3, 22, 6)},
  };
  for (const auto& [input, moment] : cases) {
    EXPECT_EQ(read_birth(input).value().moment, moment) << date_time_text(parts_of(moment));
  }
}

TEST(Birth, ImpossibleOnesAreRefused) {
  // The year is not clamped, nor is a lunar day: the leap second month of 2023 has 29 days, so its
  // 30th is refused. inf is refused as an hour, though a finite 1e99 would be clamped.
  for (const BirthInput& input :
       {gregorian({"1901", "2", "18", "23", "59"}), gregorian({"2049", "1", "1", "0", "0"}),
        gregorian({"1e99", "1", "1", "0", "0"}), gregorian({"nan", "1", "1", "0", "0"}),
        gregorian({"1990", "1", "1", "inf", "0"}), lunar({"1990", "1", "1", "0", "5x"}),
        lunar({"2023", "2", "30", "0", "0"}, true), lunar({"2000", "1", "1e99", "0", "0"})}) {
    EXPECT_FALSE(read_birth(input)) << input.texts.year;
  }
}

TEST(Calibration, AnswersInThePanelsOwnCalendar) {
  const ScratchFolder folder;
  // 116.4 degrees lies 3.6 west of the 120 of standard time, which is 14.4 minutes. The cases
  // below move by 13, 18 and 27, as the shift also varies with the date.
  run_sql(folder.cities(), "INSERT INTO DATA VALUES ('西城外', 116.4, 40)");
  constexpr auto impossible = CalibrationFailure::impossible_birth;

  // Hours carry over here instead of being clamped: 50 hours from 1 June reach 02:00 on 3 June.
  // Stepping back over midnight from the first of the third month of 2023 lands in a leap month,
  // so the answer must set the leap flag.
  const std::pair<BirthInput, Calibration> cases[] = {
      {gregorian({"2000", "1", "1", "0", "5"}), EnteredTime{{1999, 12, 31, 23, 47}}},
      {gregorian({"2001", "2", "31", "12", "0"}), EnteredTime{{2001, 2, 28, 11, 33}}},
      {gregorian({"2000", "6", "1", "50", "0"}), EnteredTime{{2000, 6, 3, 1, 47}}},
      {gregorian({"2000", "6", "1", "1e99", "0"}), impossible},
      {gregorian({"100", "1", "1", "0", "0"}), impossible},
      {lunar({"1999", "11", "25", "0", "5"}), EnteredTime{{1999, 11, 24, 23, 47}, Calendar::lunar}},
      {lunar({"2023", "3", "1", "0", "0"}),
       EnteredTime{{2023, 2, 29, 23, 47}, Calendar::lunar, true}},
      {lunar({"2024", "1", "30", "12", "0"}), impossible},
      {lunar({"1901", "1", "1", "0", "0"}), impossible},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(calibrate_birth_time(input, "西城外", folder.cities()), expected)
        << date_time_text(numbers_of(input.texts));
  }
}

}  // namespace
}  // namespace chengyue
