#pragma once

// The cycles of the calendar: solar terms and months, lunar months and days, weekdays.

#include "reference/sexagenary.h"

namespace chengyue {

// An odd term is a 节, which opens a solar month; an even one is a major term (中气).
struct SolarTerm : Cycle<SolarTerm, 24> {};

inline constexpr Names<SolarTerm> solar_term_names = words(
    "立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 小暑 大暑 "
    "立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至 小寒 大寒");

// The months from one 节 to the next. The first is the 寅 month, which 立春 opens.
struct SolarMonth : Cycle<SolarMonth, 12> {
  static constexpr SolarMonth of(Pillar month) {
    return from_number(month.branch() - Branch::yin + 1);
  }
};

inline constexpr Names<SolarMonth> month_branch_names = words("寅卯辰巳午未申酉戌亥子丑");

struct LunarMonth : Cycle<LunarMonth, 12> {};
struct LunarDay : Cycle<LunarDay, 30> {};

inline constexpr Names<LunarMonth> lunar_month_names = words("正二三四五六七八九十冬腊");
inline constexpr Names<LunarDay> lunar_day_names = words(
    "初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 "
    "十一 十二 十三 十四 十五 十六 十七 十八 十九 二十 "
    "廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 三十");

struct Weekday : Cycle<Weekday, 7> {};

inline constexpr Names<Weekday> weekday_names =
    words("星期日 星期一 星期二 星期三 星期四 星期五 星期六");

}  // namespace chengyue
