#pragma once

// 四化: every stem transforms four stars.

#include <optional>

#include "ziwei/star.h"

namespace chengyue::ziwei {

struct Transformation : Cycle<Transformation, 4> {};

inline constexpr Names<Transformation> transformation_names = words("禄权科忌");

// One layer of marks: what a stem does to each star.
using Transformations = Table<Star, std::optional<Transformation>>;

Transformations transformations_by(Stem stem);

}  // namespace chengyue::ziwei
