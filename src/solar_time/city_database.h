#pragma once

// city.mdb: an SQLite file whose table DATA gives each `city` its `jingdu` and `weidu`.

#include <filesystem>
#include <optional>
#include <string>

namespace chengyue {

struct CityLookup {
  enum class Outcome { found, not_found, database_error };

  Outcome outcome = Outcome::not_found;
  std::optional<float> longitude;  // degrees east; a found row may still lack one
};

inline std::filesystem::path city_database_path(const std::filesystem::path& program_folder) {
  return program_folder / "city.mdb";
}

// Matches the exact name. The file is open, read-only, for this one look-up.
CityLookup look_up_city(const std::filesystem::path& path, const std::string& city);

}  // namespace chengyue
