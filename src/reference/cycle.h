#pragma once

// Stems, branches, mansions and the like are positions on a wheel. Each wheel is a type of its
// own, and the wrap is written once, here:
//
//   Branch::hai + 2            is 丑
//   Branch::zi - Branch::xu    is 2, the steps forward from 戌 to 子

#include <array>
#include <cstdint>

namespace chengyue {

enum class Direction { forward = 1, backward = -1 };

// The steps to add to a position in order to go `count` places in `direction`.
constexpr int operator*(Direction direction, int count) {
  return static_cast<int>(direction) * count;
}

template <typename Self, int Count>
class Cycle {
 public:
  static constexpr int count = Count;

  // Any integer is a position: 0 is the last one, Count + 1 the first.
  static constexpr Self from_number(int number) {
    const int remainder = (number - 1) % Count;
    Self position;
    position.index_ = static_cast<std::uint8_t>(remainder < 0 ? remainder + Count : remainder);
    return position;
  }

  static constexpr std::array<Self, Count> all() {
    std::array<Self, Count> positions;
    for (int index = 0; index < Count; ++index) {
      positions[index] = from_number(index + 1);
    }
    return positions;
  }

  constexpr int number() const { return index_ + 1; }  // 1..Count, as the books count
  constexpr int index() const { return index_; }       // 0..Count - 1, the steps from the first

  friend constexpr Self operator+(Self from, int steps) {
    return from_number(from.number() + steps);
  }
  friend constexpr Self operator-(Self from, int steps) {
    return from_number(from.number() - steps);
  }
  friend constexpr int operator-(Self to, Self from) { return (to - from.index()).index(); }
  friend constexpr bool operator==(Self a, Self b) { return a.index() == b.index(); }

 private:
  std::uint8_t index_ = 0;
};

}  // namespace chengyue
