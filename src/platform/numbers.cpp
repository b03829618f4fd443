/*
 * Reads typed decimal numbers without regard to the locale, and cuts them down to bounded
 * integers.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace chengyue {

std::optional<double> parse_number(std::string_view text) {
  // In a text of blanks alone nothing is found, so min removes all of it and the parse fails on
  // the empty rest.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }

  double number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

double number_of(std::string_view text) { return parse_number(text).value_or(0); }

// Clamping comes before the cast, which is undefined for values that int cannot hold.
int whole_part(double number) { return static_cast<int>(std::clamp(number, -1e9, 1e9)); }

}  // namespace chengyue
