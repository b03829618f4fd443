#pragma once

// What 《协纪辨方书》 says of each of the sixty days in each solar month.

#include <string>
#include <string_view>

#include "reference/seasons.h"

namespace chengyue {

struct DayAlmanac {
  std::string_view suited;  // exactly as in data/activities.tsv; blanks only if nothing is suited
  std::string_view avoided;
  std::string good_spirits;
  std::string bad_spirits;
};

DayAlmanac day_almanac(SolarMonth month, Pillar day);

// A plain search of the suited text, so "动土" is found in "修造动土".
bool is_suited(std::string_view activity, SolarMonth month, Pillar day);

}  // namespace chengyue
