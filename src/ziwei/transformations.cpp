#include "ziwei/transformations.h"

namespace chengyue::ziwei {
namespace {

// Schools differ on 化科 of 戊 and 庚; ours gives them to 太阳 and 天府.
// clang-format off
//                                             甲   乙   丙   丁   戊   己   庚   辛   壬   癸
constexpr ByStem<Star> hua_lu_stars   = stars("廉贞 天机 天同 太阴 贪狼 武曲 太阳 巨门 天梁 破军");
constexpr ByStem<Star> hua_quan_stars = stars("破军 天梁 天机 天同 太阴 贪狼 武曲 太阳 紫微 巨门");
constexpr ByStem<Star> hua_ke_stars   = stars("武曲 紫微 文昌 天机 太阳 天梁 天府 文曲 左辅 太阴");
constexpr ByStem<Star> hua_ji_stars   = stars("太阳 太阴 廉贞 巨门 天机 文曲 天同 文昌 武曲 贪狼");
// clang-format on

constexpr Table<Transformation, ByStem<Star>> transformed_stars = {hua_lu_stars, hua_quan_stars,
                                                                   hua_ke_stars, hua_ji_stars};

}  // namespace

Transformations transformations_by(Stem stem) {
  Transformations marks;
  for (const Transformation transformation : Transformation::all()) {
    marks[transformed_stars[transformation][stem]] = transformation;
  }
  return marks;
}

}  // namespace chengyue::ziwei
