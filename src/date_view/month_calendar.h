#pragma once

// A month laid out in weeks from Sunday, with its good days marked.

#include <array>
#include <optional>
#include <string_view>

#include "platform/date_time.h"

namespace chengyue::date_view {

inline constexpr std::array<std::string_view, 14> filter_activities = {
    "动土", "破土", "安葬", "订婚", "嫁娶", "入学", "祭祀",
    "祈福", "移徙", "出行", "赴任", "开市", "交易", "启攒"};

struct Filters {
  bool by_star = false;
  std::optional<std::string_view> activity;
};

struct MonthDay {
  Day day;
  bool has_lucky_star = false;
  bool suits_activity = false;
};

using Week = Table<Weekday, std::optional<MonthDay>>;
using MonthCalendar = std::array<Week, 6>;

// The row, from 0, in which a day stands in its month.
int week_of(Day day);

// The month that holds `day`. Each day is judged at 00:00, and none outside the calendar's range.
MonthCalendar build_month_calendar(Day day, const Filters& filters);

}  // namespace chengyue::date_view
