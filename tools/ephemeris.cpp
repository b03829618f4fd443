#include "ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace chengyue::ephemeris {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_seconds j2000 =
    chrono::sys_days(chrono::year(2000) / 1 / 1) + chrono::hours(12);

// ERFA's positive statuses only warn of a date outside a routine's best years.
void check(int status) {
  if (status < 0) {
    throw std::runtime_error("ERFA refused a date");
  }
}

// The longitude of a GCRS direction on the ecliptic of date, from the true equinox, in radians.
double apparent_longitude(double direction[3], TerrestrialTime time) {
  double rotation[3][3];
  double ecliptic[3];
  eraEcm06(ERFA_DJ00, time, rotation);
  eraRxp(rotation, direction, ecliptic);

  double nutation_in_longitude = 0;
  double nutation_in_obliquity = 0;
  eraNut06a(ERFA_DJ00, time, &nutation_in_longitude, &nutation_in_obliquity);
  return std::atan2(ecliptic[1], ecliptic[0]) + nutation_in_longitude;
}

double sun_longitude(TerrestrialTime time) {
  double heliocentric[2][3];  // the Earth's position (au) and velocity (au a day)
  double barycentric[2][3];
  check(eraEpv00(ERFA_DJ00, time, heliocentric, barycentric));

  const double light_time = eraPm(heliocentric[0]) / ERFA_DC;
  double sun[3];
  double earth_velocity[3];  // in units of c
  for (int axis = 0; axis < 3; ++axis) {
    const double sun_velocity = barycentric[1][axis] - heliocentric[1][axis];
    sun[axis] = -heliocentric[0][axis] - light_time * sun_velocity;
    earth_velocity[axis] = barycentric[1][axis] / ERFA_DC;
  }

  double distance = 0;
  double natural[3];
  double aberrated[3];
  eraPn(sun, &distance, natural);
  eraAb(natural, earth_velocity, distance, std::sqrt(1 - eraPdp(earth_velocity, earth_velocity)),
        aberrated);
  return apparent_longitude(aberrated, time);
}

double moon_longitude(TerrestrialTime time) {
  double moon[2][3];
  eraMoon98(ERFA_DJ00, time, moon);
  eraMoon98(ERFA_DJ00, time - eraPm(moon[0]) / ERFA_DC, moon);
  return apparent_longitude(moon[0], time);
}

// The secant method, for an angle that makes about one turn in `period` days.
template <typename Angle>
TerrestrialTime zero_of(Angle angle, TerrestrialTime time, double period) {
  constexpr double tolerance = 0.001 / ERFA_DAYSEC;
  double value = eraAnpm(angle(time));
  double step = -value * period / ERFA_D2PI;
  while (std::abs(step) > tolerance) {
    time += step;
    const double next = eraAnpm(angle(time));
    step *= next / (value - next);
    value = next;
  }
  return time + step;
}

// TT - UT in seconds, after Stephenson, Morrison and Hohenkerk (2016).
double delta_t(double year) {
  struct Sample {
    double year;
    double seconds;
  };
  constexpr std::array<Sample, 20> samples = {{
      {1880, -3.2}, {1885, -4.4}, {1890, -3.9}, {1895, -5.0}, {1900, -2.0},
      {1905, 4.9},  {1910, 11.1}, {1915, 17.5}, {1920, 21.6}, {1925, 23.8},
      {1930, 24.4}, {1935, 24.2}, {1940, 24.4}, {1945, 27.1}, {1950, 28.9},
      {1955, 30.4}, {1960, 33.1}, {1965, 35.1}, {1970, 39.9}, {1972, 42.0},
  }};
  const auto after =
      std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, year, {}, &Sample::year);
  const auto before = after - 1;
  return std::lerp(before->seconds, after->seconds,
                   (year - before->year) / (after->year - before->year));
}

// In seconds. Leap seconds are not known ahead, so it stays at its present value in the future.
double tt_minus_civil(TerrestrialTime time) {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  check(eraJd2cal(ERFA_DJ00, time, &year, &month, &day, &fraction));
  if (year < 1972) {
    return delta_t(eraEpj(ERFA_DJ00, time));
  }
  double tai_minus_utc = 0;
  check(eraDat(year, month, day, fraction, &tai_minus_utc));
  return ERFA_TTMTAI + tai_minus_utc;
}

}  // namespace

TerrestrialTime noon_of(chrono::year_month_day date) {
  return static_cast<double>((chrono::sys_days(date) - chrono::floor<chrono::days>(j2000)).count());
}

TerrestrialTime sun_reaches(double degrees, TerrestrialTime guess) {
  const auto overshoot = [&](double time) { return sun_longitude(time) - degrees * ERFA_DD2R; };
  return zero_of(overshoot, guess, tropical_year);
}

TerrestrialTime new_moon_near(TerrestrialTime guess) {
  const auto elongation = [](double time) { return moon_longitude(time) - sun_longitude(time); };
  return zero_of(elongation, guess, synodic_month);
}

chrono::sys_seconds civil_time(TerrestrialTime time) {
  return j2000 + chrono::seconds(std::llround(time * ERFA_DAYSEC - tt_minus_civil(time)));
}

}  // namespace chengyue::ephemeris
