#pragma once

// The contents of a grid as a value: what the rules hand to a grid control.

#include <string>
#include <vector>

#include "reference/color.h"

namespace chengyue {

struct GridCell {
  std::string text;
  Color color = Color::black;
  Color background = Color::white;
  int font_height = 13;     // pixels
  bool emphasised = false;  // bold and underlined
};

// By row, then by column. Header rows and columns are cells like any other.
using GridCells = std::vector<std::vector<GridCell>>;

}  // namespace chengyue
