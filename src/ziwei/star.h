#pragma once

// The catalogue of stars. A rule names a star as a practitioner does, and the compiler checks the
// name:
//
//   at["天机"] = at["紫微"] - 1;

#include "reference/sexagenary.h"

namespace chengyue::ziwei {

struct Star : Cycle<Star, 65> {
  constexpr Star() = default;
  consteval Star(const char* name);
};

// A palace lists its stars in this order. 旬空 is a pair of stars with one name.
inline constexpr Names<Star> star_names = words(
    "紫微 天机 太阳 武曲 天同 廉贞 天府 太阴 贪狼 巨门 天相 天梁 七杀 破军 "
    "左辅 右弼 文昌 文曲 火星 铃星 天魁 天钺 天马 禄存 擎羊 陀罗 "
    "红鸾 天喜 天刑 天姚 解神 "
    "天官 天福 龙池 凤阁 天德 年解 天哭 天虚 孤辰 寡宿 截空 天厨 月德 蜚廉 大耗 破碎 天巫 "
    "天月 阴煞 地空 地劫 台辅 封诰 三台 八座 恩光 天贵 天伤 天使 天才 天寿 天空 旬空 旬空");

consteval Star::Star(const char* name) : Star(star_names.key_of(name)) {}

constexpr auto stars(std::string_view text) { return star_names.keys(text); }

constexpr bool is_among_first(Star star, Star last) { return star.number() <= last.number(); }

// The palace in which each star stands.
using StarPlaces = Table<Star, Branch>;

// 极简盘, 简盘, 常见盘, 完整盘. The last adds rings and flowing stars, but none of the catalogue.
enum class DetailLevel { minimal, simple, common, full };

constexpr bool is_shown(Star star, DetailLevel level) {
  switch (level) {
    case DetailLevel::minimal:
      return is_among_first(star, "陀罗");
    case DetailLevel::simple:
      return is_among_first(star, "解神");
    default:
      return true;
  }
}

}  // namespace chengyue::ziwei
