/*
 * Looks up a compiled-in table with a cell for each solar month and each of the sixty days, and
 * adds the spirits on duty to the cell's texts.
 */
#include "almanac/day_almanac.h"

#include <array>

#include "almanac/day_spirits.h"

namespace chengyue {
namespace {

struct Activities {
  std::string_view month;
  std::string_view day;
  std::string_view suited;
  std::string_view avoided;
};

constexpr std::array<Activities, std::size_t{SolarMonth::count}* Pillar::count> activities = {{
#include "activities.inc"
}};

// Rows run through all days of one month before the next: month index 2 and day index 5 give row
// 125.
constexpr const Activities& activities_on(SolarMonth month, Pillar day) {
  return activities[month.index() * Pillar::count + day.index()];
}

constexpr bool every_cell_is_in_place_and_says_something() {
  for (const SolarMonth month : SolarMonth::all()) {
    for (const Pillar day : Pillar::all()) {
      const Activities& cell = activities_on(month, day);
      // The month and day columns serve this check alone, which stops the build if a row is
      // missing, doubled or moved.
      if (cell.month != month_branch_names[month] || Pillar::named(cell.day) != day ||
          (cell.suited == " " && cell.avoided == " ")) {
        return false;
      }
    }
  }
  return true;
}

static_assert(every_cell_is_in_place_and_says_something(), "see data/activities.tsv");

}  // namespace

DayAlmanac day_almanac(SolarMonth month, Pillar day) {
  const Activities& cell = activities_on(month, day);
  // The two texts are views into the static table, so they stay valid for good.
  return {cell.suited, cell.avoided, good_spirits_on(month, day), bad_spirits_on(month, day)};
}

bool is_suited(std::string_view activity, SolarMonth month, Pillar day) {
  return activities_on(month, day).suited.find(activity) != std::string_view::npos;
}

}  // namespace chengyue
