#pragma once

// The lunar mansions (星宿) of a year, a month, a day and its double-hours.

#include "platform/chinese_calendar.h"
#include "reference/day_stars.h"

namespace chengyue::date_view {

struct Mansions {
  Mansion year;
  Mansion month;
  Mansion day;
  Mansion zi_hour;  // the other double-hours follow it in order
};

// Year and month go by the lunar date, in which a leap month counts as its number. Day and hours
// go by the moment, and from 23:00 are wholly the next day's.
Mansions compute_mansions(const LunarDate& lunar_date, Moment moment);

}  // namespace chengyue::date_view
