#pragma once

// Everything that the date-selection tab says of one moment. From 23:00, whatever goes by the
// day pillar is the next day's.

#include <array>

#include "almanac/day_almanac.h"
#include "platform/chinese_calendar.h"
#include "reference/day_stars.h"

namespace chengyue::date_view {

// 十二建星
struct Officer : Cycle<Officer, 12> {};

inline constexpr Names<Officer> day_officer_names = words("建除满平定执破危成收开闭");

// What rules a year, a month, a day or a double-hour.
struct Period {
  Pillar pillar;
  NineStar star;
  Mansion mansion;
};

struct DoubleHour {
  Period period;
  RoadSpirit road_spirit;
};

struct DayDetails {
  Moment moment;
  LunarDate lunar_date;
  std::array<Period, 4> periods;  // year, month, day, hour
  ByBranch<DoubleHour> hours;
  Officer officer;
  DayAlmanac almanac;
};

// The moment's day must lie in the calendar's range.
DayDetails day_details(Moment moment);

}  // namespace chengyue::date_view
