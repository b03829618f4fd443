#pragma once

// When the Sun reaches a longitude and when the Moon is new, from ERFA.

#include <chrono>

namespace chengyue::ephemeris {

// Terrestrial Time, in days from J2000.0.
using TerrestrialTime = double;

inline constexpr double tropical_year = 365.2422;   // days, the mean at J2000.0
inline constexpr double synodic_month = 29.530589;  // days, the mean at J2000.0

// Noon of a Gregorian date: a first guess for the searches below.
TerrestrialTime noon_of(std::chrono::year_month_day date);

// The instant near `guess` at which the Sun's apparent longitude is `degrees`.
TerrestrialTime sun_reaches(double degrees, TerrestrialTime guess);

TerrestrialTime new_moon_near(TerrestrialTime guess);

// Greenwich civil time, to the nearest second: UT before 1972, UTC since. Serves 1880 onward.
std::chrono::sys_seconds civil_time(TerrestrialTime time);

}  // namespace chengyue::ephemeris
