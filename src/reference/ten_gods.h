#pragma once

// What each stem and branch is to the day stem.

#include "reference/sexagenary.h"

namespace chengyue {

inline constexpr Names<Stem> stem_elements = words("木木火火土土金金水水");

// By day stem, then by the other stem. In this school 财 is wealth of the same polarity and 才
// wealth of the other.
inline constexpr ByStem<Names<Stem>> stem_ten_gods = {
    //     甲乙丙丁戊己庚辛壬癸
    words("比劫食伤财才杀官枭印"),  // 甲
    words("劫比伤食才财官杀印枭"),  // 乙
    words("枭印比劫食伤财才杀官"),  // 丙
    words("印枭劫比伤食才财官杀"),  // 丁
    words("杀官枭印比劫食伤财才"),  // 戊
    words("官杀印枭劫比伤食才财"),  // 己
    words("财才杀官枭印比劫食伤"),  // 庚
    words("才财官杀印枭劫比伤食"),  // 辛
    words("食伤财才杀官枭印比劫"),  // 壬
    words("伤食才财官杀印枭劫比"),  // 癸
};

// By day stem, then by branch: the ten god of the branch's main hidden stem.
inline constexpr ByStem<Names<Branch>> branch_ten_gods = {
    //     子丑寅卯辰巳午未申酉戌亥
    words("印才比劫财食伤才杀官财枭"),  // 甲
    words("枭财劫比才伤食财官杀才印"),  // 乙
    words("官伤枭印食比劫伤财才食杀"),  // 丙
    words("杀食印枭伤劫比食才财伤官"),  // 丁
    words("才劫杀官比枭印劫食伤比财"),  // 戊
    words("财比官杀劫印枭比伤食劫才"),  // 己
    words("伤印财才枭杀官印比劫枭食"),  // 庚
    words("食枭才财印官杀枭劫比印伤"),  // 辛
    words("劫官食伤杀财才官枭印杀比"),  // 壬
    words("比杀伤食官才财杀印枭官劫"),  // 癸
};

// Each is centred in six columns, ready to stand under a pillar.
inline constexpr Names<Branch> branch_hidden_stems = {
    "  癸  ", "辛己癸", "甲丙戊", "  乙  ", "乙戊癸", "丙戊庚",  // 子 to 巳
    " 丁己 ", "乙丁己", "戊庚壬", "  辛  ", "丁戊辛", " 甲壬 ",  // 午 to 亥
};

}  // namespace chengyue
