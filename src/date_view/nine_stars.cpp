#include "date_view/nine_stars.h"

#include <array>

namespace chengyue::date_view {
namespace {

constexpr NineStar star(int number) { return NineStar::from_number(number); }

// 子午卯酉, 辰戌丑未 and 寅申巳亥 are the groups 0, 1 and 2.
constexpr int group_of(Branch branch) { return branch.index() % 3; }

// The upper era opened in 1864 with 一白, and each year takes the star before the last one's.
NineStar year_star(int solar_year) { return star(1) - (solar_year - 1864); }

NineStar month_star(Branch year, SolarMonth month) {
  constexpr std::array first_month = {star(8), star(5), star(2)};
  return first_month[group_of(year)] - month.index();
}

// The year has six segments of four terms, which begin at 冬至, 雨水, 谷雨, 夏至, 处暑 and 霜降.
struct Segment {
  NineStar jiazi_day;  // the count starts anew from this star on every 甲子 day
  Direction direction;
  std::array<NineStar, 3> zi_hour;  // by the group of the day's branch
};

constexpr std::array ascending_hours = {star(1), star(4), star(7)};
constexpr std::array descending_hours = {star(9), star(6), star(3)};

constexpr auto segments = std::to_array<Segment>({
    {star(1), Direction::forward, ascending_hours},
    {star(7), Direction::forward, ascending_hours},
    {star(4), Direction::forward, ascending_hours},
    {star(9), Direction::backward, descending_hours},
    {star(3), Direction::backward, descending_hours},
    {star(6), Direction::backward, descending_hours},
});

const Segment& segment_of(Moment moment) {
  constexpr SolarTerm winter_solstice = solar_term_names.key_of("冬至");
  return segments[(current_term(moment).term - winter_solstice) / 4];
}

}  // namespace

NineStars compute_nine_stars(Moment moment) {
  const FourPillars pillars = pillar_numbers_of_moment(moment);
  const Segment& segment = segment_of(moment);

  NineStars stars{.year = year_star(solar_year_of(moment)),
                  .month = month_star(pillars.year.branch(), SolarMonth::of(pillars.month)),
                  .day = segment.jiazi_day + segment.direction * pillars.day.index(),
                  .hours = {}};
  const NineStar zi_hour = segment.zi_hour[group_of(pillars.day.branch())];
  for (const Branch hour : Branch::all()) {
    stars.hours[hour] = zi_hour + segment.direction * hour.index();
  }
  return stars;
}

}  // namespace chengyue::date_view
