#pragma once

// Numbers from typed text, the same in every locale.

#include <optional>
#include <string_view>

namespace chengyue {

// The finite number that the whole text spells, blanks around it aside.
std::optional<double> parse_number(std::string_view text);

// A text that is no number reads as 0.
double number_of(std::string_view text);

// Drops the fraction, and stops at a thousand million either way so that sums cannot overflow.
int whole_part(double number);

}  // namespace chengyue
