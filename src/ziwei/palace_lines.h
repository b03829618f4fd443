#pragma once

// 三方四正: the line from a palace to its opposite and the triangle of its trine, in pixels of
// the canvas in the middle of the ring.

#include <array>

#include "reference/sexagenary.h"

namespace chengyue::ziwei {

struct Point {
  int x = 0;
  int y = 0;
};

struct Line {
  Point from;
  Point to;
};

std::array<Line, 4> palace_lines(Branch palace);

}  // namespace chengyue::ziwei
