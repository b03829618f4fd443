#include "four_pillars/chart.h"

#include <algorithm>
#include <array>

#include "reference/ten_gods.h"

namespace chengyue::four_pillars {
namespace {

struct Trigram {
  std::string_view members;  // all must stand among the chart's eight characters
  std::string_view name;
};

constexpr auto trigrams = std::to_array<Trigram>({
    {"甲乙卯", "东方震卦"},
    {"壬子癸", "北方坎卦"},
    {"丙午丁", "南方离卦"},
    {"庚酉辛", "西方兑卦"},
    {"寅丑", "东北艮卦"},
    {"辰巳", "东南巽卦"},
    {"未申", "西南坤卦"},
    {"戌亥", "西北乾卦"},
});

// A late Zi hour, where it is told apart, keeps its calendar day but not that day's hour stem.
FourPillars pillars_of(const Birth& birth) {
  FourPillars pillars = pillar_numbers_of_moment(birth.moment);
  if (birth.split_zi_hour) {
    pillars.day = day_pillar_of(day_of(birth.moment));
  }
  return pillars;
}

}  // namespace

Pattern pattern_of(const FourPillars& pillars) {
  const std::string_view element = stem_elements[pillars.day.stem()];
  const auto claims = std::ranges::count_if(
      pillars.all(), [&](Pillar pillar) { return stem_elements[pillar.stem()] == element; });
  const auto names = std::ranges::count_if(
      pillars.all(), [&](Pillar pillar) { return nayin_of_pillar(pillar).ends_with(element); });

  if (names == 0) {
    return claims == 1 ? Pattern::nameless : Pattern::nameless_contested;
  }
  if (names == claims) {
    return claims == 1 ? Pattern::named : Pattern::each_in_its_place;
  }
  return names > claims ? Pattern::many_names : Pattern::contested;
}

std::vector<std::string_view> converging_trigrams(const FourPillars& pillars) {
  std::string pillar_search_text;
  for (const Pillar pillar : pillars.all()) {
    pillar_search_text += pillar_name_of_number(pillar);
  }

  std::vector<std::string_view> names;
  for (const Trigram& trigram : trigrams) {
    bool converges = true;
    words(trigram.members).for_each_entry([&](std::string_view member) {
      converges = converges && pillar_search_text.find(member) != std::string::npos;
    });
    if (converges) {
      names.push_back(trigram.name);
    }
  }
  return names;
}

Chart cast_four_pillars_chart(const Birth& birth) {
  const FourPillars pillars = pillars_of(birth);
  const MonthTerms terms = month_terms_of(birth.moment);
  return {.birth = birth,
          .pillars = pillars,
          .pattern = pattern_of(pillars),
          .trigrams = converging_trigrams(pillars),
          .governing_term = terms.governing,
          .term_of_day = solar_term_on(day_of(birth.moment)),
          .luck = luck_of(birth, pillars, terms)};
}

}  // namespace chengyue::four_pillars
