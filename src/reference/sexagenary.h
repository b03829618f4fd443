#pragma once

// The ten stems, the twelve branches and the sixty pillars that they form.

#include <string>
#include <string_view>

#include "reference/cycle.h"
#include "reference/table.h"

namespace chengyue {

struct Stem : Cycle<Stem, 10> {
  constexpr bool is_yang() const { return number() % 2 == 1; }
};

struct Branch : Cycle<Branch, 12> {
  static const Branch zi, chou, yin, mao, chen, si, wu, wei, shen, you, xu, hai;

  constexpr Branch opposite() const { return *this + 6; }
};

inline constexpr Branch Branch::zi = from_number(1);
inline constexpr Branch Branch::chou = from_number(2);
inline constexpr Branch Branch::yin = from_number(3);
inline constexpr Branch Branch::mao = from_number(4);
inline constexpr Branch Branch::chen = from_number(5);
inline constexpr Branch Branch::si = from_number(6);
inline constexpr Branch Branch::wu = from_number(7);
inline constexpr Branch Branch::wei = from_number(8);
inline constexpr Branch Branch::shen = from_number(9);
inline constexpr Branch Branch::you = from_number(10);
inline constexpr Branch Branch::xu = from_number(11);
inline constexpr Branch Branch::hai = from_number(12);

template <typename Entry>
using ByStem = Table<Stem, Entry>;
template <typename Entry>
using ByBranch = Table<Branch, Entry>;

inline constexpr Names<Stem> stem_names = words("甲乙丙丁戊己庚辛壬癸");
inline constexpr Names<Branch> branch_names = words("子丑寅卯辰巳午未申酉戌亥");

constexpr auto stems(std::string_view text) { return stem_names.keys(text); }
constexpr auto branches(std::string_view text) { return branch_names.keys(text); }

struct Pillar : Cycle<Pillar, 60> {
  // Only a stem and a branch of like polarity form a pillar.
  static constexpr Pillar of(Stem stem, Branch branch) {
    return from_number(6 * stem.number() - 5 * branch.number());
  }

  static constexpr Pillar named(std::string_view name) {
    return of(stem_names.key_of(first_character(name)), branch_names.key_of(last_character(name)));
  }

  // AD 4 was a 甲子 year.
  static constexpr Pillar of_year(int year) { return from_number(year - 3); }

  constexpr Stem stem() const { return Stem::from_number(number()); }
  constexpr Branch branch() const { return Branch::from_number(number()); }

  // 空亡: this branch and the next get no stem in the pillar's run of ten (旬).
  constexpr Branch first_void() const { return branch() + (Stem::count - stem().index()); }
};

inline std::string pillar_name_of_number(Pillar pillar) {
  return std::string(stem_names[pillar.stem()]).append(branch_names[pillar.branch()]);
}

// Two neighbouring pillars share one na-yin (纳音), whose last character is its element.
struct Nayin : Cycle<Nayin, 30> {
  static constexpr Nayin of(Pillar pillar) { return from_number(pillar.index() / 2 + 1); }
};

inline constexpr Names<Nayin> nayin_names = words(
    "海中金 炉中火 大林木 路边土 剑锋金 "
    "山头火 涧下水 城墙土 白蜡金 杨柳木 "
    "泉中水 屋上土 霹雳火 松柏木 长流水 "
    "沙中金 山下火 平地木 壁上土 金泊金 "
    "佛灯火 天河水 大驿土 钗钏金 桑松木 "
    "大溪水 沙中土 天上火 石榴木 大海水");

constexpr std::string_view nayin_of_pillar(Pillar pillar) { return nayin_names[Nayin::of(pillar)]; }

}  // namespace chengyue
