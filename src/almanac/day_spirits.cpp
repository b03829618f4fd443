/*
 * Finds the spirits on duty by testing single bits: each spirit holds, for every solar month, a
 * set of the sixty days packed into one integer. The rows of text are turned into these sets at
 * compile time, by stem, by branch or by whole pillar, depending on what the spirit follows.
 * on_duty() then walks a table from top to bottom and joins the names whose set contains the day.
 * The order of the entries is therefore the order of the names in the result.
 */
#include "almanac/day_spirits.h"

#include <array>
#include <cstdint>
#include <span>

namespace chengyue {
namespace {

// Some of the sixty days, a bit for each.
using Days = std::uint64_t;

// The 1 must be a Days before it is shifted, because an int has too few bits for sixty days.
constexpr Days only(Pillar day) { return Days{1} << day.index(); }

// Reads one entry of a row by stems or by branches: the days that have any of its characters.
// A dash means that the spirit has no day in the month.
template <typename Part>
constexpr Days days_with(std::string_view entry, const Names<Part>& names) {
  Days days = 0;
  // The dash stands for no stem or branch, so it is caught before its characters are looked up,
  // and the set stays empty.
  if (entry != "－") {
    names.keys(entry).for_each_entry([&](Part part) {
      // A stem returns every ten days and a branch every twelve. Stem number 1 gives pillars 1,
      // 11, 21, 31, 41 and 51; branch number 1 gives 1, 13, 25, 37 and 49.
      for (int number = part.number(); number <= Pillar::count; number += Part::count) {
        days |= only(Pillar::from_number(number));
      }
    });
  }
  return days;
}

// Pairs the text with the function that reads one entry. An entry of two stems, such as "丙丁",
// covers both, which makes twelve of the sixty days.
constexpr auto on_stems(std::string_view text) {
  return Row{text, [](std::string_view entry) { return days_with(entry, stem_names); }};
}

// As with stems, but each branch stands for five days, so "丑辰未戌" covers twenty.
constexpr auto on_branches(std::string_view text) {
  return Row{text, [](std::string_view entry) { return days_with(entry, branch_names); }};
}

// Each entry is one whole pillar and sets a single bit. There is no dash here, so every month
// needs a day.
constexpr auto on_days(std::string_view text) {
  return Row{text, [](std::string_view entry) { return only(Pillar::named(entry)); }};
}

using DaysByMonth = Table<SolarMonth, Days>;

// Here the entries are not one for each month: the text is a plain list of any length, and every
// month gets all of its days.
constexpr DaysByMonth in_every_month(std::string_view text) {
  DaysByMonth table;
  for (const SolarMonth month : SolarMonth::all()) {
    // The days must be added to the set with |=, as an assignment would keep only the last one of
    // the list.
    on_days(text).for_each_entry([&](Days day) { table[month] |= day; });
  }
  return table;
}

// The days can be given as a row of text or as a finished table, as the lists below do.
struct Spirit {
  std::string_view name;
  DaysByMonth days;
};

// clang-format off
constexpr auto good_spirits_by_stem = std::to_array<Spirit>({
    //                   寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑
    {"天德",   on_stems("丁 － 壬 辛 － 甲 癸 － 丙 乙 － 庚")},
    {"月德",   on_stems("丙 甲 壬 庚 丙 甲 壬 庚 丙 甲 壬 庚")},
    {"天德合", on_stems("壬 － 丁 丙 － 己 戊 － 辛 庚 － 乙")},
    {"月德合", on_stems("辛 己 丁 乙 辛 己 丁 乙 辛 己 丁 乙")},
    {"月空",   on_stems("壬 庚 丙 甲 壬 庚 丙 甲 壬 庚 丙 甲")},
    {"月恩",   on_stems("丙 丁 庚 己 戊 辛 壬 癸 庚 乙 甲 辛")},
    {"四相",   on_stems("丙丁 丙丁 丙丁 戊己 戊己 戊己 壬癸 壬癸 壬癸 甲乙 甲乙 甲乙")},
});

// This school writes the sixth road spirit 天福 here, and gives 母仓 no day in 子 and 丑.
constexpr auto good_spirits_by_branch = std::to_array<Spirit>({
    //                    寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑
    {"五富", on_branches("亥 寅 巳 申 亥 寅 巳 申 亥 寅 巳 申")},
    {"临日", on_branches("午 亥 申 丑 戌 卯 子 巳 寅 未 辰 酉")},
    {"驿马", on_branches("申 巳 寅 亥 申 巳 寅 亥 申 巳 寅 亥")},
    {"天喜", on_branches("戌 亥 子 丑 寅 卯 辰 巳 午 未 申 酉")},
    {"生气", on_branches("子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥")},
    {"天马", on_branches("午 申 戌 子 寅 辰 午 申 戌 子 寅 辰")},
    {"六合", on_branches("亥 戌 酉 申 未 午 巳 辰 卯 寅 丑 子")},
    {"天仓", on_branches("寅 丑 子 亥 戌 酉 申 未 午 巳 辰 卯")},
    {"解神", on_branches("申 申 戌 戌 子 子 寅 寅 辰 辰 午 午")},
    {"青龙", on_branches("子 寅 辰 午 申 戌 子 寅 辰 午 申 戌")},
    {"明堂", on_branches("丑 卯 巳 未 酉 亥 丑 卯 巳 未 酉 亥")},
    {"金匮", on_branches("辰 午 申 戌 子 寅 辰 午 申 戌 子 寅")},
    {"天福", on_branches("巳 未 酉 亥 丑 卯 巳 未 酉 亥 丑 卯")},
    {"玉堂", on_branches("未 酉 亥 丑 卯 巳 未 酉 亥 丑 卯 巳")},
    {"司命", on_branches("戌 子 寅 辰 午 申 戌 子 寅 辰 午 申")},
    {"三合", on_branches("午戌 未亥 子申 丑酉 寅戌 卯亥 子辰 丑巳 寅午 卯未 辰申 巳酉")},
    {"母仓", on_branches("子亥 子亥 子亥 寅卯 寅卯 寅卯 丑辰未戌 丑辰未戌 丑辰未戌 申酉 － －")},
});

//                                                   寅   卯   辰   巳   午   未   申   酉   戌   亥   子   丑
constexpr DaysByMonth heavenly_wish_day   = on_days("乙亥 甲戌 乙酉 丙申 丁未 戊午 己巳 庚辰 辛卯 壬寅 癸丑 甲子");
// One day for each season: 戊寅 for the three months from 寅, then 甲午, 戊申 and 甲子.
constexpr DaysByMonth heavenly_pardon_day = on_days("戊寅 戊寅 戊寅 甲午 甲午 甲午 戊申 戊申 戊申 甲子 甲子 甲子");

// These fifteen days hold in all months, so they are written once and not by month.
constexpr DaysByMonth heavenly_grace_days =
    in_every_month("甲子 乙丑 丙寅 丁卯 戊辰 己卯 庚辰 辛巳 壬午 癸未 己酉 庚戌 辛亥 壬子 癸丑");
constexpr DaysByMonth five_union_days =
    in_every_month("甲寅 乙卯 戊寅 己卯");
// All of these days have the branch 午, 申 or 酉, and those of the next list 寅, 卯 or 子, so no day
// gets both spirits.
constexpr DaysByMonth crow_bark_days =
    in_every_month("庚午 壬申 癸酉 壬午 甲申 乙酉 甲午 丙申 丁酉 丙午 己酉 庚申 辛酉");
constexpr DaysByMonth crow_bark_pair_days =
    in_every_month("丙寅 丁卯 丙子 庚寅 辛卯 庚子 壬寅 癸卯 壬子 甲寅 乙卯");

// The tables are built above under their own names because some rows have one entry a month and
// others are lists for the whole year.
constexpr auto good_spirits_by_day = std::to_array<Spirit>({
    {"天愿",   heavenly_wish_day},
    {"天赦",   heavenly_pardon_day},
    {"天恩",   heavenly_grace_days},
    {"五合",   five_union_days},
    {"鸣吠",   crow_bark_days},
    {"鸣吠对", crow_bark_pair_days},
});

// Some spirits have identical rows, such as 大时 and 咸池, 九坎 and 九焦, or 天瘟 and 鬼哭. They are always on
// duty together but stay separate entries, as each name must appear in the list.
constexpr auto bad_spirits_by_branch = std::to_array<Spirit>({
    //                      寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑
    {"劫煞",   on_branches("亥 申 巳 寅 亥 申 巳 寅 亥 申 巳 寅")},
    {"灾煞",   on_branches("子 酉 午 卯 子 酉 午 卯 子 酉 午 卯")},
    {"月煞",   on_branches("丑 戌 未 辰 丑 戌 未 辰 丑 戌 未 辰")},
    {"大时",   on_branches("卯 子 酉 午 卯 子 酉 午 卯 子 酉 午")},
    {"咸池",   on_branches("卯 子 酉 午 卯 子 酉 午 卯 子 酉 午")},
    {"游祸",   on_branches("巳 寅 亥 申 巳 寅 亥 申 巳 寅 亥 申")},
    {"天吏",   on_branches("酉 午 卯 子 酉 午 卯 子 酉 午 卯 子")},
    {"九空",   on_branches("辰 丑 戌 未 辰 丑 戌 未 辰 丑 戌 未")},
    {"月刑",   on_branches("巳 子 辰 申 午 丑 寅 酉 未 亥 卯 戌")},
    {"土府",   on_branches("寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑")},
    {"死神",   on_branches("巳 午 未 申 酉 戌 亥 子 丑 寅 卯 辰")},
    {"死气",   on_branches("午 未 申 酉 戌 亥 子 丑 寅 卯 辰 巳")},
    {"小耗",   on_branches("未 申 酉 戌 亥 子 丑 寅 卯 辰 巳 午")},
    {"大耗",   on_branches("申 酉 戌 亥 子 丑 寅 卯 辰 巳 午 未")},
    {"九坎",   on_branches("辰 丑 戌 未 卯 子 酉 午 寅 亥 申 巳")},
    {"九焦",   on_branches("辰 丑 戌 未 卯 子 酉 午 寅 亥 申 巳")},
    {"土符",   on_branches("丑 巳 酉 寅 午 戌 卯 未 亥 辰 申 子")},
    {"往亡",   on_branches("寅 巳 申 亥 卯 午 酉 子 辰 未 戌 丑")},
    {"归忌",   on_branches("丑 寅 子 丑 寅 子 丑 寅 子 丑 寅 子")},
    {"厌对",   on_branches("辰 卯 寅 丑 子 亥 戌 酉 申 未 午 巳")},
    {"月害",   on_branches("巳 辰 卯 寅 丑 子 亥 戌 酉 申 未 午")},
    {"月厌",   on_branches("戌 酉 申 未 午 巳 辰 卯 寅 丑 子 亥")},
    {"天贼",   on_branches("丑 子 亥 戌 酉 申 未 午 巳 辰 卯 寅")},
    {"天刑",   on_branches("寅 辰 午 申 戌 子 寅 辰 午 申 戌 子")},
    {"朱雀",   on_branches("卯 巳 未 酉 亥 丑 卯 巳 未 酉 亥 丑")},
    {"白虎",   on_branches("午 申 戌 子 寅 辰 午 申 戌 子 寅 辰")},
    {"天牢",   on_branches("申 戌 子 寅 辰 午 申 戌 子 寅 辰 午")},
    {"元武",   on_branches("酉 亥 丑 卯 巳 未 酉 亥 丑 卯 巳 未")},
    {"勾陈",   on_branches("亥 丑 卯 巳 未 酉 亥 丑 卯 巳 未 酉")},
    {"地贼",   on_branches("辰 酉 寅 未 子 巳 戌 卯 申 丑 午 亥")},
    {"受死",   on_branches("戌 辰 亥 巳 子 午 丑 未 寅 申 卯 酉")},
    {"木马杀", on_branches("巳 未 酉 申 戌 子 亥 丑 卯 寅 辰 午")},
    {"小红沙", on_branches("巳 酉 丑 巳 酉 丑 巳 酉 丑 巳 酉 丑")},
    {"卧尸",   on_branches("子 酉 未 申 巳 辰 卯 寅 丑 午 戌 亥")},
    {"天瘟",   on_branches("未 戌 辰 寅 午 子 酉 申 巳 亥 丑 卯")},
    {"神号",   on_branches("戌 亥 子 丑 寅 卯 辰 巳 午 未 申 酉")},
    {"鬼哭",   on_branches("未 戌 辰 寅 午 子 酉 申 巳 亥 丑 卯")},
    {"神隔",   on_branches("巳 卯 丑 亥 酉 未 巳 卯 丑 亥 酉 未")},
    {"人隔",   on_branches("酉 未 巳 卯 丑 亥 酉 未 巳 卯 丑 亥")},
});
// clang-format on

std::string on_duty(std::span<const Spirit> spirits, SolarMonth month, Pillar day) {
  // Stays empty if no spirit of the table has the day.
  std::string list;
  for (const Spirit& spirit : spirits) {
    // The set for the month and the single bit of the day overlap only if the spirit has that day.
    if ((spirit.days[month] & only(day)) != 0) {
      list.append(spirit.name).append("、");
    }
  }
  return list;
}

}  // namespace

// Every name already ends in "、", so the three lists can be joined as they are, even when one is
// empty. Their order here is part of the result.
std::string good_spirits_on(SolarMonth month, Pillar day) {
  return on_duty(good_spirits_by_stem, month, day) + on_duty(good_spirits_by_branch, month, day) +
         on_duty(good_spirits_by_day, month, day);
}

// In the month of 寅, a day with the branch 子 matches the first entry of two rows and gives
// "灾煞、卧尸、".
std::string bad_spirits_on(SolarMonth month, Pillar day) {
  return on_duty(bad_spirits_by_branch, month, day);
}

}  // namespace chengyue
