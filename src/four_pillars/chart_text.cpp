#include "four_pillars/chart_text.h"

#include <fmt/format.h>

#include "reference/ten_gods.h"

namespace chengyue::four_pillars {
namespace {

// One cell for each of the four pillars, with `gap` between them.
template <typename Cell>
std::string across(const FourPillars& pillars, std::string_view gap, Cell cell) {
  return fmt::format("{1}{0}{2}{0}{3}{0}{4}", gap, cell(pillars.year), cell(pillars.month),
                     cell(pillars.day), cell(pillars.hour));
}

// One cell for each luck pillar, set into `frame`.
template <typename Cell>
std::string across(const Luck& luck, std::string_view frame, Cell cell) {
  std::string row;
  for (const LuckPillar& pillar : luck.pillars) {
    row += fmt::format(fmt::runtime(frame), cell(pillar));
  }
  return row;
}

std::string_view hidden_stems_of(Pillar pillar) { return branch_hidden_stems[pillar.branch()]; }

std::string void_of(Pillar pillar) {
  return fmt::format("{}{}空", branch_names[pillar.first_void()],
                     branch_names[pillar.first_void() + 1]);
}

std::string_view name_of(Pattern pattern) {
  switch (pattern) {
    case Pattern::nameless:
      return "无名格";
    case Pattern::nameless_contested:
      return "无名格，且争名";
    case Pattern::named:
      return "有名格";
    case Pattern::each_in_its_place:
      return "有名格，称之为各得其所格";
    case Pattern::many_names:
      return "多名格";
    case Pattern::contested:
      return "争名格";
  }
  return {};
}

std::string term_text(const TermMoment& term) {
  return fmt::format("{}        交节时间：{}", solar_term_names[term.term],
                     date_time_text(parts_of(term.moment)));
}

void write_letterhead(StyledText& text, const Letterhead& letterhead) {
  text.add(Color::black, letterhead.contact_text + "\n");
  text.add(fmt::format("本派网址：{}  相关本派的信息以及教材资料，详情请登陆本派网站。\n\n ",
                       letterhead.school_address));
}

void write_other_calendar(StyledText& text, const Birth& birth, const BirthInput& input) {
  if (input.calendar == Calendar::gregorian) {
    const LunarDate& date = birth.lunar_date;
    text.add(fmt::format("农历日期   {}年  {}{}{}日   ", date.year, date.month.number(),
                         date.leap ? "闰月 " : "月    ", date.day.number()));
  } else {
    const DateTimeParts date = parts_of(birth.moment);
    text.add(fmt::format("公历日期   {}年  {}月    {}日   ", date.year, date.month, date.day));
  }
  text.add(fmt::format("{}时   {}分   \n\n", input.texts.hour, input.texts.minute));
}

void write_pillars(StyledText& text, const FourPillars& pillars, Sex sex) {
  const Names<Stem>& stem_gods = stem_ten_gods[pillars.day.stem()];
  const Names<Branch>& branch_gods = branch_ten_gods[pillars.day.stem()];
  const auto gods_of = [&](Pillar pillar) {
    return fmt::format("{}{}", stem_gods[pillar.stem()], branch_gods[pillar.branch()]);
  };

  // The day stem is the self, and has no ten god.
  text.add(fmt::format("            {}    {}      {}    {}\n", gods_of(pillars.year),
                       gods_of(pillars.month), branch_gods[pillars.day.branch()],
                       gods_of(pillars.hour)));
  text.add(Color::dark_red, fmt::format(" {}       {}\n", sex == Sex::male ? "乾造" : "坤造",
                                        across(pillars, "    ", pillar_name_of_number)));
  text.add(Color::black, fmt::format("四支干藏   {}\n\n", across(pillars, "  ", hidden_stems_of)));
  text.add(fmt::format(" 纳音      {}         （纳音的具体用法请参考澄岳派八字教材）\n\n",
                       across(pillars, "  ", nayin_of_pillar)));
  text.add(fmt::format(
      " 空亡      {}          {}       （局中空亡真假以及具体用法请参考澄岳派八字教材）\n\n",
      void_of(pillars.year), void_of(pillars.day)));
}

void write_pattern_and_trigrams(StyledText& text, const Chart& chart) {
  text.add(fmt::format(" 格局：  此八字格局为{}\n\n 汇卦：", name_of(chart.pattern)));
  for (const std::string_view trigram : chart.trigrams) {
    text.add(fmt::format("  此八字局中汇{}\n      ", trigram));
  }
  if (chart.trigrams.empty()) {
    text.add("\n         此八字局中无汇卦\n\n");
  } else {
    text.add(fmt::format("\n         此八字局中共有{}个汇卦", chart.trigrams.size()));
    text.add("            （局中汇卦是否成功，具体请参考澄岳派八字教材）\n\n");
  }
}

void write_terms(StyledText& text, const Chart& chart) {
  text.add(fmt::format(" 当令节气：{}\n\n", term_text(chart.governing_term)));
  text.add(Color::dark_red, " 当日节气：");
  if (chart.term_of_day) {
    text.add(
        fmt::format("{}\n 注：当日有交节，注意八字的真实时间\n\n", term_text(*chart.term_of_day)));
  } else {
    text.add("当日无节气\n\n");
  }
}

void write_luck_start(StyledText& text, const LuckStart& start) {
  text.add(fmt::format(" 命主从{}岁{}月{}天开始起运，于每一交大运年的{}月{}日交运\n", start.years,
                       start.months, start.days, start.month, start.day));
  text.add("(注：起运日期因具体到分钟的不同而不同）\n\n");
}

void write_luck_pillars(StyledText& text, const Luck& luck, Stem day_stem) {
  const auto god = [&](LuckPillar step) { return stem_ten_gods[day_stem][step.pillar.stem()]; };
  const auto stem = [](LuckPillar step) { return stem_names[step.pillar.stem()]; };
  const auto branch = [](LuckPillar step) { return branch_names[step.pillar.branch()]; };
  const auto hidden_stems = [](LuckPillar step) { return hidden_stems_of(step.pillar); };
  const auto nayin = [](LuckPillar step) { return nayin_of_pillar(step.pillar); };

  text.add("         " + across(luck, "  {}    ", god) + "\n");
  text.add(" 大运    " + across(luck, "  {}    ", stem) + "\n");
  text.add("         " + across(luck, "  {}    ", branch) + "\n");
  text.add(" 干藏    " + across(luck, "{}  ", hidden_stems) + "\n\n");
  text.add("       " + across(luck, "  {}", nayin) + "\n\n");
}

// Under each luck pillar stand its ten years, from top to bottom.
void write_flowing_years(StyledText& text, const Luck& luck) {
  const auto begins = [](LuckPillar step) { return step.first_year; };
  const auto ends = [](LuckPillar step) { return step.first_year + years_in_luck_pillar - 1; };

  text.add(" 起始年   " + across(luck, "{}    ", begins));
  for (int row = 0; row < years_in_luck_pillar; ++row) {
    const auto year = [&](LuckPillar step) { return Pillar::of_year(step.first_year + row); };
    const auto name = [&](LuckPillar step) { return pillar_name_of_number(year(step)); };
    const auto nayin = [&](LuckPillar step) { return nayin_of_pillar(year(step)); };
    text.add("\n          ");
    text.add(Color::dark_red, across(luck, "{}    ", name) + "\n         ");
    text.add(Color::black, across(luck, "{}  ", nayin));
  }
  text.add("\n 结束年   " + across(luck, "{}    ", ends));
}

}  // namespace

StyledText chart_text(const Chart& chart, const BirthInput& input, const Letterhead& letterhead) {
  StyledText text;
  write_letterhead(text, letterhead);
  write_other_calendar(text, chart.birth, input);
  write_pillars(text, chart.pillars, chart.birth.sex);
  write_pattern_and_trigrams(text, chart);
  write_terms(text, chart);
  write_luck_start(text, chart.luck.start);
  write_luck_pillars(text, chart.luck, chart.pillars.day.stem());
  write_flowing_years(text, chart.luck);
  return text;
}

}  // namespace chengyue::four_pillars
