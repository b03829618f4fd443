#pragma once

// "校准": a panel's date and time in true solar time, in the calendar that the panel uses.

#include <filesystem>
#include <string>
#include <variant>

#include "birth/birth.h"

namespace chengyue {

enum class CalibrationFailure { unknown_city, impossible_birth };

using Calibration = std::variant<EnteredTime, CalibrationFailure>;

Calibration calibrate_birth_time(const BirthInput& input, const std::string& city,
                                 const std::filesystem::path& city_database);

}  // namespace chengyue
