#pragma once

// The text in the middle of the ring of palaces.

#include <string>

#include "ziwei/chart.h"

namespace chengyue::ziwei {

std::string centre_text(const Chart& chart);

}  // namespace chengyue::ziwei
