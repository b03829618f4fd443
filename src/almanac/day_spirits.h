#pragma once

// The spirits that 《协纪辨方书》 puts on duty on each day of each solar month. A list names them
// in the canon's order, each followed by "、", and may be empty.

#include <string>

#include "reference/seasons.h"

namespace chengyue {

std::string good_spirits_on(SolarMonth month, Pillar day);
std::string bad_spirits_on(SolarMonth month, Pillar day);

}  // namespace chengyue
