#include "ziwei/brightness.h"

#include <array>

namespace chengyue::ziwei {
namespace {

// A dash marks a palace in which the star never stands.
constexpr auto grades(std::string_view text) {
  return Row{text, [](std::string_view grade) {
               return grade == "－" ? std::nullopt : std::optional(brightness_names.key_of(grade));
             }};
}

// In the order of the catalogue.
constexpr auto star_brightness_tables = std::to_array<ByBranch<std::optional<Brightness>>>({
    //      子丑寅卯辰巳午未申酉戌亥
    grades("平庙庙旺陷旺庙庙旺平闲旺"),  // 紫微
    grades("庙陷旺旺庙平庙陷平旺庙平"),  // 天机
    grades("陷陷旺庙旺旺庙平闲闲陷陷"),  // 太阳
    grades("旺庙闲陷庙平旺庙平旺庙平"),  // 武曲
    grades("旺陷闲庙平庙陷陷旺平平庙"),  // 天同
    grades("平旺庙闲旺陷平庙庙平旺陷"),  // 廉贞
    grades("庙庙庙平庙平旺庙平陷庙旺"),  // 天府
    grades("庙庙闲陷闲陷陷平平旺旺庙"),  // 太阴
    grades("旺庙平旺庙陷旺庙平平庙陷"),  // 贪狼
    grades("旺旺庙庙平平旺陷庙庙旺旺"),  // 巨门
    grades("庙庙庙陷旺平旺闲庙陷闲平"),  // 天相
    grades("庙旺庙庙旺陷庙旺陷旺旺陷"),  // 天梁
    grades("旺庙庙陷旺平旺旺庙闲庙平"),  // 七杀
    grades("庙旺陷旺旺闲庙庙陷陷旺平"),  // 破军
    grades("旺庙庙陷庙平旺庙平陷庙闲"),  // 左辅
    grades("庙庙旺陷庙平旺庙闲陷庙平"),  // 右弼
    grades("旺庙陷平旺庙陷平旺庙陷旺"),  // 文昌
    grades("庙庙平旺庙庙陷旺平庙陷旺"),  // 文曲
    grades("平旺庙平闲旺庙闲陷陷庙平"),  // 火星
    grades("陷陷庙庙旺旺庙旺旺陷庙庙"),  // 铃星
    grades("旺旺－庙－－庙－－－－旺"),  // 天魁
    grades("－－旺－－旺－旺庙庙－－"),  // 天钺
    grades("－－旺－－平－－旺－－平"),  // 天马
    grades("旺－庙旺－庙旺－庙旺－庙"),  // 禄存
    grades("陷庙－陷庙－平庙－陷庙－"),  // 擎羊
    grades("－庙陷－庙陷－庙陷－庙陷"),  // 陀罗
});

}  // namespace

std::optional<Brightness> brightness_of(Star star, Branch palace) {
  if (star.index() >= std::ssize(star_brightness_tables)) {
    return std::nullopt;
  }
  return star_brightness_tables[star.index()][palace];
}

}  // namespace chengyue::ziwei
