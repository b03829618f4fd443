/*
 * Derives the lunar date and hour branch that the chart rules use from a birth moment.
 */
#include "ziwei/birth_facts.h"

namespace chengyue::ziwei {

std::optional<BirthFacts> birth_facts_of(const Birth& birth) {
  const Day chart_day = birth.split_zi_hour ? day_of(birth.moment) : pillar_day_of(birth.moment);
  const std::optional<LunarDate> date = solar_to_lunar(chart_day);
  if (!date) {
    return std::nullopt;
  }
  // Taken from the moment, not from chart_day, so split_zi_hour has no influence on the pillars or
  // on the hour branch below.
  const FourPillars pillars = pillar_numbers_of_moment(birth.moment);
  return BirthFacts{.birth = birth,
                    .pillars = pillars,
                    .year = Pillar::of_year(date->year),
                    .month = date->month,
                    .leap_month = date->leap,
                    .day = date->day,
                    .hour = pillars.hour.branch()};
}

}  // namespace chengyue::ziwei
