#pragma once

// The flying nine stars (紫白) of a year, a month, a day and its double-hours.

#include "platform/chinese_calendar.h"
#include "reference/day_stars.h"

namespace chengyue::date_view {

struct NineStars {
  NineStar year;
  NineStar month;
  NineStar day;
  ByBranch<NineStar> hours;
};

NineStars compute_nine_stars(Moment moment);

}  // namespace chengyue::date_view
