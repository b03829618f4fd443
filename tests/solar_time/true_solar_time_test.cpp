/*
 * Checks the correction of clock time to true solar time, and the city table that supplies the
 * longitude. The first test feeds longitudes in directly; the others look cities up in a scratch
 * copy of the database, which some of them alter or replace. A lookup has three results that
 * matter here: found, not found and database error, and a found city may still lack a usable
 * longitude.
 */
#include "solar_time/true_solar_time.h"

#include <gtest/gtest.h>

#include <set>

#include "solar_time/city_database.h"
#include "support/files.h"
#include "support/values.h"

namespace chengyue {
namespace {

using Outcome = CityLookup::Outcome;

TEST(TrueSolarTime, WorkedCorrections) {
  struct Case {
    float longitude;
    Moment clock;
    Moment sun;
  };
  // A degree away from 120 is worth four minutes, and a value for the date is added. At 135.0 that
  // is +60 minutes and about -3, so 23:50 becomes 0:47 of the next year. At 125.0 the same clock
  // time leads to 29 February in 2000 but to 1 March in 2100, which is no leap year.
  const Case cases[] = {
      {120.0F, at(2000, 6, 15, 8, 30), at(2000, 6, 15, 8, 29)},
      {116.4F, at(2000, 2, 11, 12, 0), at(2000, 2, 11, 11, 31)},
      {135.0F, at(2000, 12, 31, 23, 50), at(2001, 1, 1, 0, 47)},
      {87.6F, at(2015, 3, 1, 0, 0), at(2015, 2, 28, 21, 38)},
      {125.0F, at(2000, 2, 28, 23, 59), at(2000, 2, 29, 0, 7)},
      {125.0F, at(2100, 2, 28, 23, 59), at(2100, 3, 1, 0, 7)},
      // An entry off the curve is used as listed.
      {120.0F, at(2000, 2, 24, 12, 0), at(2000, 2, 24, 11, 49)},
      // Half minutes round away from zero: 27 s + 3 s, and 13 s - 43 s.
      {120.0125F, at(2000, 4, 15, 12, 0), at(2000, 4, 15, 12, 1)},
      {119.8208F, at(2000, 4, 14, 12, 0), at(2000, 4, 14, 11, 59)},
      // So do half seconds: 7.5 s counts as 8, and with 82 s makes a minute and a half.
      {120.03125F, at(2000, 12, 22, 12, 0), at(2000, 12, 22, 12, 2)},
  };
  for (const auto& [longitude, clock, sun] : cases) {
    // The function takes day and time of day apart; the result is compared as a full date because
    // it can fall on a neighbouring day.
    const auto time = std::chrono::floor<std::chrono::minutes>(clock - day_of(clock));
    EXPECT_EQ(date_time_text(parts_of(apply_true_solar_time(day_of(clock), time, longitude))),
              date_time_text(parts_of(sun)));
  }
}

TEST(CityDatabase, KnowsEveryPrefectureAndMostCounties) {
  const ScratchFolder folder;
  const auto prefectures = read_table("tests/solar_time/prefectures.txt");
  ASSERT_EQ(prefectures.size(), 333U);
  for (const auto& row : prefectures) {
    EXPECT_TRUE(look_up_city(folder.cities(), row[0]).longitude) << row[0];
  }

  std::set<std::string> names;
  std::set<std::string> counties;
  for (const auto& row : read_table("data/cities.tsv")) {
    EXPECT_TRUE(names.insert(row[0]).second) << row[0] << " is listed twice";
    if (row[3] == "county" && look_up_city(folder.cities(), row[0]).longitude) {
      // Collects the fifth column, so a county with several names counts once.
      counties.insert(row[4]);
    }
  }
  EXPECT_GE(counties.size(), 2200U);
}

TEST(CityDatabase, NamesMeanThePlacesThatPeopleMean) {
  const ScratchFolder folder;
  const std::pair<const char*, double> known[] = {
      {"北京", 116.4}, {"西安", 108.9}, {"乌鲁木齐", 87.6},      {"义乌", 120.1}, {"义乌市", 120.1},
      {"香港", 114.2}, {"台北", 121.5}, {"长春市朝阳区", 125.3}, {"拉萨", 91.1},
  };
  for (const auto& [city, longitude] : known) {
    // 0.15 degrees are 36 seconds of solar time. A miss counts as longitude 0 and fails.
    EXPECT_NEAR(look_up_city(folder.cities(), city).longitude.value_or(0), longitude, 0.15) << city;
  }
  // 朝阳区 alone is a miss although 长春市朝阳区 is known. Length 7 is the six UTF-8 bytes of 北京 plus a
  // NUL, which must not be cut off to make a match.
  for (const std::string& miss :
       {std::string("朝阳区"), std::string(), std::string("北京 "), std::string("北%"),
        std::string("' OR '1'='1"), std::string("北京\0", 7), std::string(1'000'000, '"')}) {
    EXPECT_EQ(look_up_city(folder.cities(), miss).outcome, Outcome::not_found)
        << miss.substr(0, 20);
  }
}

TEST(CityDatabase, ARowWithoutALongitudeIsFoundButCorrectsNothing) {
  const ScratchFolder folder;
  // No number, a text, and a number far beyond the range of a float.
  run_sql(folder.cities(),
          "INSERT INTO DATA VALUES ('甲', NULL, 1), ('乙', '东', 1), ('丙', 1e300, 1)");
  for (const char* city : {"甲", "乙", "丙"}) {
    EXPECT_EQ(look_up_city(folder.cities(), city).outcome, Outcome::found);
    EXPECT_FALSE(lookup_city_and_correct_time(day_of(at(2000, 1, 1)), {}, city, folder.cities()));
  }
}

TEST(CityDatabase, ABadFileIsAnErrorAndStaysAsItIs) {
  const ScratchFolder folder;
  for (const std::string& bytes : {std::string(), std::string(5000, 'x')}) {
    write_file(folder.cities(), bytes);
    EXPECT_EQ(look_up_city(folder.cities(), "北京").outcome, Outcome::database_error);
    EXPECT_EQ(read_file(folder.cities()), bytes);
  }
  std::filesystem::remove(folder.cities());
  // A missing file is an error like a damaged one, and the lookup must not create it.
  EXPECT_EQ(look_up_city(folder.cities(), "北京").outcome, Outcome::database_error);
  EXPECT_FALSE(exists(folder.cities()));
}

}  // namespace
}  // namespace chengyue
