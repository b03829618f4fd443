/*
 * Looks up a city's longitude in a read-only SQLite file, keeping an unknown city, an unreadable
 * database and a row without a usable longitude apart.
 */
#include "solar_time/city_database.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>

#include "platform/numbers.h"
#include "platform/record_database.h"

namespace chengyue {
namespace {

std::optional<float> longitude_of(const SQLite::Column& column) {
  const std::optional<double> degrees = parse_number(column.getString());
  // Exactly 360 in either direction still passes.
  if (!degrees || std::abs(*degrees) > 360) {
    return std::nullopt;
  }
  return static_cast<float>(*degrees);
}

}  // namespace

CityLookup look_up_city(const std::filesystem::path& path, const std::string& city) {
  try {
    // Opened read-only, a missing file is an error and is not created empty.
    const SQLite::Database database(database_name(path), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT jingdu FROM DATA WHERE city = ?");
    // Binding keeps quotes in a city's name from being read as SQL.
    query.bind(1, city);
    if (!query.executeStep()) {
      return {CityLookup::Outcome::not_found, std::nullopt};
    }
    return {CityLookup::Outcome::found, longitude_of(query.getColumn(0))};
  } catch (const SQLite::Exception&) {
    return {CityLookup::Outcome::database_error, std::nullopt};
  }
}

}  // namespace chengyue
