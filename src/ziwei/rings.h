#pragma once

// A ring is twelve names laid around the palaces from a start, one to a palace.

#include <string_view>

#include "ziwei/palaces.h"

namespace chengyue::ziwei {

// The name in each palace. All are empty where a chart does not have the ring.
using Ring = Names<Branch>;

Ring palace_name_ring(Branch life_palace);
Ring growth_stage_ring(Bureau bureau, Direction direction);

struct SpiritRings {
  Ring boshi;
  Ring suijian;
  Ring jiangxing;
};

SpiritRings spirit_rings(const BirthFacts& facts, Branch lucun);

// The palace names as seen from a flowing year's or a decade's palace.
Ring short_name_ring(Branch start);

Ring flowing_month_ring(const BirthFacts& facts, Branch flowing_year);

}  // namespace chengyue::ziwei
