#include "date_view/day_details.h"

#include "date_view/mansions.h"
#include "date_view/nine_stars.h"

namespace chengyue::date_view {
namespace {

// 建 falls on the month's own branch.
Officer compute_day_officer(Branch month, Branch day) { return Officer() + (day - month); }

RoadSpirit hour_road_spirit(Branch day, Branch hour) {
  //                                                      子丑寅卯辰巳午未申酉戌亥
  constexpr ByBranch<Branch> hour_of_qinglong = branches("申戌子寅辰午申戌子寅辰午");
  return RoadSpirit() + (hour - hour_of_qinglong[day]);
}

}  // namespace

DayDetails day_details(Moment moment) {
  const LunarDate lunar_date = solar_to_lunar(day_of(moment)).value();
  const FourPillars pillars = pillar_numbers_of_moment(moment);
  const NineStars stars = compute_nine_stars(moment);
  const Mansions mansions = compute_mansions(lunar_date, moment);

  ByBranch<DoubleHour> hours;
  for (const Branch hour : Branch::all()) {
    hours[hour] = {
        {hour_pillar_of(pillars.day, hour), stars.hours[hour], mansions.zi_hour + hour.index()},
        hour_road_spirit(pillars.day.branch(), hour)};
  }

  return {.moment = moment,
          .lunar_date = lunar_date,
          .periods = {{{pillars.year, stars.year, mansions.year},
                       {pillars.month, stars.month, mansions.month},
                       {pillars.day, stars.day, mansions.day},
                       hours[pillars.hour.branch()].period}},
          .hours = hours,
          .officer = compute_day_officer(pillars.month.branch(), pillars.day.branch()),
          .almanac = day_almanac(SolarMonth::of(pillars.month), pillars.day)};
}

}  // namespace chengyue::date_view
