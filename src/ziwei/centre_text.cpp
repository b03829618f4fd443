/*
 * Formats the birth facts and palace results of a finished chart as one block of text, whose
 * spacing is part of the layout.
 */
#include "ziwei/centre_text.h"

#include <fmt/format.h>

namespace chengyue::ziwei {
namespace {

std::string four_pillars_line(const FourPillars& pillars) {
  std::string line = "四柱  ";
  for (const Pillar pillar : pillars.all()) {
    line += pillar_name_of_number(pillar) + " ";
  }
  return line;
}

// Shows the birth moment itself, so after 23:00 this date can be a day behind the lunar one, which
// follows the chart day.
std::string solar_birth_text(Moment moment) {
  const DateTimeParts parts = parts_of(moment);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}", parts.year, parts.month, parts.day, parts.hour,
                     parts.minute);
}

// The two trailing spaces of an ordinary month take the width of the missing 闰, so both forms are
// equally wide.
std::string lunar_birth_text(const BirthFacts& facts) {
  return fmt::format("{}年{}{}月{}日{}", pillar_name_of_number(facts.year),
                     facts.leap_month ? "闰" : "", lunar_month_names[facts.month],
                     lunar_day_names[facts.day], facts.leap_month ? "" : "  ");
}

std::string yin_yang_sex_label(Sex sex, Stem year) {
  return fmt::format("{}{}", year.is_yang() ? "阳" : "阴", sex == Sex::male ? "男" : "女");
}

}  // namespace

std::string centre_text(const Chart& chart) {
  const BirthFacts& facts = chart.facts;
  const Palaces& palaces = chart.palaces;
  // The arguments fill the placeholders strictly in order; the bureau name shares a line with the
  // yin-yang and sex label.
  return fmt::format(
      "\n\n\n\n"
      "       {}            \n\n"
      " 　　　阳历　{}               \n\n"
      " 　　　阴历　{}\n\n"
      " 　　　{}　{}　　　　　　　　 \n\n"
      "       命主  {}  身主  {}           \n\n"
      "       澄岳派紫微斗数排盘程序\n\n"
      "       当前格式为：{}",
      four_pillars_line(facts.pillars), solar_birth_text(facts.birth.moment),
      lunar_birth_text(facts), yin_yang_sex_label(facts.birth.sex, facts.year.stem()),
      palaces.bureau_name, palaces.life_master, palaces.body_master,
      facts.birth.split_zi_hour ? "早晚子时排盘格式" : "不分早晚子时排盘");
}

}  // namespace chengyue::ziwei
