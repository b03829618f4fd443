#pragma once

// The Four Pillars (八字) chart as a value. Its wording is in chart_text.

#include <optional>
#include <string_view>
#include <vector>

#include "birth/birth.h"
#include "four_pillars/luck.h"

namespace chengyue::four_pillars {

// 格局: how many stems claim the day stem's element, against how many na-yin offer it.
enum class Pattern {
  nameless,            // 无名
  nameless_contested,  // 无名且争名
  named,               // 有名
  each_in_its_place,   // 各得其所
  many_names,          // 多名
  contested,           // 争名
};

struct Chart {
  Birth birth;
  FourPillars pillars;
  Pattern pattern;
  std::vector<std::string_view> trigrams;  // 汇卦, such as "东方震卦"
  TermMoment governing_term;
  std::optional<TermMoment> term_of_day;
  Luck luck;
};

Pattern pattern_of(const FourPillars& pillars);
std::vector<std::string_view> converging_trigrams(const FourPillars& pillars);

Chart cast_four_pillars_chart(const Birth& birth);

}  // namespace chengyue::four_pillars
