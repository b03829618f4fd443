#pragma once

#include <cstdint>

namespace chengyue {

// The colours that carry meaning in charts and tables, as 0xRRGGBB.
enum class Color : std::uint32_t {
  black = 0x000000,
  white = 0xFFFFFF,
  grey = 0xC0C0C0,
  red = 0xFF0000,
  dark_red = 0x800000,
  green = 0x008000,
  blue = 0x0000FF,
  navy = 0x000080,
  purple = 0x900090,
  yellow = 0xFFFF00,
  pale_yellow = 0xFBEC84,
  parchment = 0xECE6D8,
};

}  // namespace chengyue
