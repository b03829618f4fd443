#pragma once

// From China standard time, the mean time of 120° E, to the time of the true Sun at a place.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/date_time.h"

namespace chengyue {

// Adds the longitude's offset and the equation of time of `day`, together rounded to the minute.
// `time` counts from the day's midnight and may run past either end of it.
Moment apply_true_solar_time(Day day, std::chrono::minutes time, float longitude);

// Nothing if the database gives no longitude for the city.
std::optional<Moment> lookup_city_and_correct_time(Day day, std::chrono::minutes time,
                                                   const std::string& city,
                                                   const std::filesystem::path& database);

}  // namespace chengyue
