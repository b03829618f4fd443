#include "ziwei/palace_lines.h"

namespace chengyue::ziwei {
namespace {

struct Figure {
  Point palace;
  Point opposite;
  Point second_corner;
  Point third_corner;
};

// The school's own drawings, in which those of 子 and 卯 meet the border a little differently.
// clang-format off
constexpr ByBranch<Figure> figures = {
    {{232, 295}, { 79,   0}, {317,   0}, {  0,  79}},  // 子
    {{ 79, 295}, {237,   0}, {317,  74}, {  0,   0}},  // 丑
    {{  0, 295}, {317,   0}, {317, 222}, { 79,   0}},  // 寅
    {{  0, 231}, {319,  77}, {317, 294}, {231,   0}},  // 卯
    {{  0,  74}, {317, 222}, {232, 295}, {317,   0}},  // 辰
    {{  0,   0}, {317, 295}, { 79, 295}, {317,  74}},  // 巳
    {{ 79,   0}, {232, 295}, {  0, 295}, {317, 222}},  // 午
    {{237,   0}, { 79, 295}, {  0, 222}, {317, 295}},  // 未
    {{317,   0}, {  0, 295}, {  0,  74}, {232, 295}},  // 申
    {{317,  74}, {  0, 222}, {  0,   0}, { 79, 295}},  // 酉
    {{317, 222}, {  0,  74}, { 79,   0}, {  0, 295}},  // 戌
    {{317, 295}, {  0,   0}, {  0, 222}, {237,   0}},  // 亥
};
// clang-format on

}  // namespace

std::array<Line, 4> palace_lines(Branch palace) {
  const auto& [first, opposite, second, third] = figures[palace];
  return {{{first, opposite}, {first, second}, {second, third}, {third, first}}};
}

}  // namespace chengyue::ziwei
