// Writes the tables of platform/chinese_calendar.cpp: every solar term and every lunar month.
// Usage: make_calendar_tables OUTPUT

#include <fmt/os.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ephemeris.h"

namespace {

namespace chrono = std::chrono;
namespace ephemeris = chengyue::ephemeris;
using namespace std::chrono_literals;

// The terms must cover every solstice used below, as number_months finds them by index.
constexpr int first_term_year = 1880;
constexpr int last_term_year = 2079;
constexpr int terms_in_year = 24;

// Months are numbered from one winter solstice to the next.
constexpr int first_solstice_year = 1900;
// This solstice only closes the last run of months; the month that holds it is not written.
constexpr int last_solstice_year = 2049;

constexpr chrono::seconds china_standard_time = 8h;
// A new moon at 16:10 Greenwich falls at 00:10 the next day by standard time, but at 23:55:40 the
// same day by this one.
constexpr chrono::seconds beijing_mean_time = 7h + 45min + 40s;

// The year is the lunar one, and a leap month carries the number of the month before it.
struct Month {
  chrono::local_days first_day;
  int year;
  int number;
  bool leap;
};

// Adds the offset to the count itself and returns a local type, so the result cannot be mixed with
// Greenwich times by mistake.
chrono::local_seconds clock_time(chrono::sys_seconds time, chrono::seconds zone) {
  return chrono::local_seconds(time.time_since_epoch() + zone);
}

// Each year runs from 小寒, at 285°, to 冬至.
std::vector<chrono::local_seconds> compute_terms() {
  std::vector<chrono::local_seconds> terms;
  double guess = ephemeris::noon_of(chrono::year(first_term_year) / 1 / 6);
  for (int index = 0; index < (last_term_year - first_term_year + 1) * terms_in_year; ++index) {
    // The degrees run up to 630 without being reduced; the search brings the difference into half
    // a turn either way.
    const double time = ephemeris::sun_reaches(285 + 15 * (index % terms_in_year), guess);
    terms.push_back(clock_time(ephemeris::civil_time(time), china_standard_time));
    // Starts from the instant just found, not from the first guess, so errors do not add up over
    // the 4,800 terms.
    guess = time + ephemeris::tropical_year / terms_in_year;
  }
  return terms;
}

// The almanacs of 1912 to 1928 dated new moons by the meridian of Beijing.
chrono::local_days day_of_new_moon(chrono::sys_seconds time) {
  const chrono::year year = chrono::year_month_day(chrono::floor<chrono::days>(time)).year();
  const auto zone = 1912y <= year && year <= 1928y ? beijing_mean_time : china_standard_time;
  return chrono::floor<chrono::days>(clock_time(time, zone));
}

std::vector<chrono::local_days> compute_new_moons() {
  std::vector<chrono::local_days> days;
  // Goes past the last solstice, so that its month is in the list. The start, in October, likewise
  // comes before the first one.
  const double end = ephemeris::noon_of(chrono::year(last_solstice_year + 1) / 3 / 1);
  for (double guess = ephemeris::noon_of(chrono::year(first_solstice_year) / 10 / 23);
       guess < end;) {
    const double time = ephemeris::new_moon_near(guess);
    days.push_back(day_of_new_moon(ephemeris::civil_time(time)));
    guess = time + ephemeris::synodic_month;
  }
  return days;
}

// The month of the winter solstice is the 11th. Where 13 months lie between two of those, the
// first without a major term is a leap month and repeats the number before it.
std::vector<Month> number_months(const std::vector<chrono::local_days>& new_moons,
                                 const std::vector<chrono::local_seconds>& terms) {
  const auto month_of_term = [&](int index) {
    // The last new moon on or before the term's day. Whole days are compared, so a term earlier in
    // the day than the new moon still belongs to the new month. The list must be sorted and begin
    // before the term.
    return std::ranges::upper_bound(new_moons, chrono::floor<chrono::days>(terms[index])) - 1;
  };

  std::vector<Month> months;
  for (int year = first_solstice_year; year < last_solstice_year; ++year) {
    // The year's last term: for 1900, 21 * 24 - 1 = 503.
    const int solstice = (year - first_term_year + 1) * terms_in_year - 1;
    const auto has_major_term = [&](auto month) {
      // Every second term counting from the solstice is a major one, twelve in all.
      for (int term = solstice; term < solstice + terms_in_year; term += 2) {
        if (month_of_term(term) == month) {
          return true;
        }
      }
      return false;
    };

    const auto end = month_of_term(solstice + terms_in_year);
    bool leap_due = end - month_of_term(solstice) == 13;
    // One less than the solstice month, since the loop counts up before it stores; 12 % 12 + 1
    // then leads back to 1.
    int number = 10;
    for (auto month = month_of_term(solstice); month != end; ++month) {
      const bool leap = leap_due && !has_major_term(month);
      // Cleared by the first leap month, so a later month without a major term gets an ordinary
      // number.
      leap_due = leap_due && !leap;
      number = leap ? number : number % 12 + 1;
      // Months 11 and 12 close the lunar year that began in this year; the rest belong to the
      // next.
      months.push_back({*month, number >= 11 ? year : year + 1, number, leap});
    }
  }
  return months;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fmt::print(stderr, "usage: make_calendar_tables OUTPUT\n");
    return 2;
  }
  // All the computing comes before the output is opened, so an ERFA error leaves an existing table
  // as it was.
  const auto terms = compute_terms();
  const auto months = number_months(compute_new_moons(), terms);

  auto out = fmt::output_file(argv[1]);
  out.print("// Written by make_calendar_tables.\n");
  out.print("constexpr int first_term_year = {};\n", first_term_year);
  out.print("constexpr std::array<std::int64_t, {}> term_seconds = {{\n", terms.size());
  for (const auto term : terms) {
    out.print("{},\n", term.time_since_epoch().count());
  }
  // Doubled braces print as single ones, so this opens two levels, one for the array and one for
  // its list of structs.
  out.print("}};\nconstexpr std::array<MonthStart, {}> month_starts = {{{{\n", months.size());
  for (const auto& [first_day, year, number, leap] : months) {
    out.print("{{{}, {}, {}, {}}},\n", first_day.time_since_epoch().count(), year, number, leap);
  }
  out.print("}}}};\n");
}
