#pragma once

// The wording and colours of the tab's three grids.

#include "date_view/day_details.h"
#include "date_view/month_calendar.h"
#include "platform/grid_cells.h"

namespace chengyue::date_view {

// Year, month, day and hour across; both calendars, pillar, na-yin, star and mansion down.
GridCells pillar_grid(const DayDetails& details);

// A row for each double-hour.
GridCells hour_grid(const DayDetails& details);

// The weekdays, then a row for each week.
GridCells month_grid(const MonthCalendar& weeks);

}  // namespace chengyue::date_view
