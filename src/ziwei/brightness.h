#pragma once

// How brightly a star shines in a palace.

#include <optional>

#include "ziwei/star.h"

namespace chengyue::ziwei {

struct Brightness : Cycle<Brightness, 5> {};

inline constexpr Names<Brightness> brightness_names = words("庙旺平闲陷");

// Only the stars up to 陀罗 are graded.
std::optional<Brightness> brightness_of(Star star, Branch palace);

}  // namespace chengyue::ziwei
