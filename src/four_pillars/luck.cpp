/*
 * Measures the time from the birth to the next or the governing term, as the direction asks, and
 * turns it into the age and date at which the run of luck pillars begins.
 */
#include "four_pillars/luck.h"

namespace chengyue::four_pillars {

LuckStart luck_start(const DateTimeParts& birth, std::chrono::minutes distance_to_term) {
  // Three days are 4320 minutes, and 4320 / 12 gives 360 days, a year of 30-day months. A distance
  // of 14700 minutes gives 1225 days: 3 years, 4 months and 25 days.
  const auto days_of_life = static_cast<int>(distance_to_term / std::chrono::minutes(12));
  const int birth_day = (birth.year * 12 + birth.month - 1) * 30 + birth.day - 1;
  const int start_day = birth_day + days_of_life;
  return {.years = days_of_life / 360,
          .months = days_of_life / 30 % 12,
          .days = days_of_life % 30,
          .year = start_day / 360,
          .month = start_day / 30 % 12 + 1,
          .day = start_day % 30 + 1};
}

Luck luck_of(const Birth& birth, const FourPillars& pillars, const MonthTerms& terms) {
  const Direction direction = luck_direction(birth.sex, pillars.year.stem());
  const auto distance = direction == Direction::forward ? terms.next.moment - birth.moment
                                                        : birth.moment - terms.governing.moment;

  Luck luck{luck_start(parts_of(birth.moment), std::chrono::floor<std::chrono::minutes>(distance)),
            {}};
  for (int step = 0; step < std::ssize(luck.pillars); ++step) {
    // Step 0 is already one pillar away from the month pillar, which is not repeated here.
    luck.pillars[step] = {pillars.month + direction * (step + 1),
                          luck.start.year + step * years_in_luck_pillar};
  }
  return luck;
}

}  // namespace chengyue::four_pillars
