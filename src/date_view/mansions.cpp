#include "date_view/mansions.h"

namespace chengyue::date_view {
namespace {

// 1666 was a year of 角木蛟.
Mansion year_mansion(int lunar_year) { return Mansion::from_number(lunar_year - 1666 + 1); }

// 木金土日月火水: the middle character of a mansion's name, which repeats every seven mansions.
struct Luminary : Cycle<Luminary, 7> {};

// The mansion of 正月, by the luminary of the year's mansion.
constexpr Table<Luminary, Mansion> month_mansion_starts =
    mansions("心月狐 胃土雉 角木蛟 室火猪 星日马 牛金牛 参水猿");

Mansion day_mansion(Day day) {
  return weekday_mansions[Triad::of(day_pillar_of(day).branch())][weekday_of(day)];
}

// 七元: seven runs of sixty days, each known by the mansion of its 甲子 day.
struct Era : Cycle<Era, 7> {};

constexpr Table<Era, Mansion> jiazi_day_mansions =
    mansions("虚日鼠 奎木狼 毕月乌 鬼金羊 翼火蛇 氐土貉 箕水豹");

// Of the first era, from Sunday. Each later era reads the list one place further on.
constexpr Table<Weekday, Mansion> zi_hour_mansions =
    mansions("虚日鼠 鬼金羊 箕水豹 毕月乌 氐土貉 奎木狼 翼火蛇");

Mansion zi_hour_mansion(Day day) {
  const Day jiazi_day = day - std::chrono::days(day_pillar_of(day).index());
  const Era era = jiazi_day_mansions.key_of(day_mansion(jiazi_day));
  return zi_hour_mansions[weekday_of(day) + era.index()];
}

}  // namespace

Mansions compute_mansions(const LunarDate& lunar_date, Moment moment) {
  const Mansion year = year_mansion(lunar_date.year);
  const Mansion first_month = month_mansion_starts[Luminary::from_number(year.number())];
  const Day day = pillar_day_of(moment);
  return {.year = year,
          .month = first_month + lunar_date.month.index(),
          .day = day_mansion(day),
          .zi_hour = zi_hour_mansion(day)};
}

}  // namespace chengyue::date_view
