#pragma once

// The nine stars, lunar mansions and road spirits. The lucky ones are written in red.

#include "reference/color.h"
#include "reference/seasons.h"

namespace chengyue {

template <typename Key>
constexpr Table<Key, Color> red_for(const Names<Key>& names, std::string_view lucky) {
  Table<Key, Color> colors;
  names.keys(lucky).for_each_entry([&](Key key) { colors[key] = Color::red; });
  return colors;
}

struct NineStar : Cycle<NineStar, 9> {};

inline constexpr Names<NineStar> nine_star_names =
    words("一白 二黑 三碧 四绿 五黄 六白 七赤 八白 九紫");
inline constexpr auto nine_star_colors = red_for(nine_star_names, "一白 六白 八白 九紫");

struct Mansion : Cycle<Mansion, 28> {};

inline constexpr Names<Mansion> mansion_names = words(
    "角木蛟 亢金龙 氐土貉 房日兔 心月狐 尾火虎 箕水豹 "
    "斗木獬 牛金牛 女土蝠 虚日鼠 危月燕 室火猪 壁水貐 "
    "奎木狼 娄金狗 胃土雉 昴日鸡 毕月乌 觜火猴 参水猿 "
    "井木犴 鬼金羊 柳土獐 星日马 张月鹿 翼火蛇 轸水蚓");
inline constexpr auto mansion_colors = red_for(mansion_names,
                                               "角木蛟 房日兔 尾火虎 箕水豹 斗木獬 室火猪 壁水貐 "
                                               "娄金狗 胃土雉 毕月乌 参水猿 井木犴 张月鹿 轸水蚓");

constexpr auto mansions(std::string_view text) { return mansion_names.keys(text); }

// The four triads of branches (三合).
struct Triad : Cycle<Triad, 4> {
  static constexpr Triad of(Branch branch) { return from_number(branch.number()); }
};

// A day's mansion, by the triad of its branch and then by its weekday from Sunday.
inline constexpr Table<Triad, Table<Weekday, Mansion>> weekday_mansions = {
    mansions("虚日鼠 毕月乌 翼火蛇 箕水豹 奎木狼 鬼金羊 氐土貉"),  // 申子辰
    mansions("房日兔 危月燕 觜火猴 轸水蚓 斗木獬 娄金狗 柳土獐"),  // 巳酉丑
    mansions("星日马 心月狐 室火猪 参水猿 角木蛟 牛金牛 胃土雉"),  // 寅午戌
    mansions("昴日鸡 张月鹿 尾火虎 壁水貐 井木犴 亢金龙 女土蝠"),  // 亥卯未
};

struct RoadSpirit : Cycle<RoadSpirit, 12> {};

inline constexpr Names<RoadSpirit> road_spirit_names =
    words("青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈");
inline constexpr auto road_spirit_colors =
    red_for(road_spirit_names, "青龙 明堂 金匮 天德 玉堂 司命");

}  // namespace chengyue
