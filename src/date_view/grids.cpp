#include "date_view/grids.h"

#include <fmt/format.h>

namespace chengyue::date_view {
namespace {

using GridRow = std::vector<GridCell>;

GridCell text_cell(std::string_view text, Color color = Color::black) {
  return {std::string(text), color};
}

GridCell number_cell(int number) { return {std::to_string(number)}; }
GridCell name_cell(const Period& period) { return {pillar_name_of_number(period.pillar)}; }
GridCell nayin_cell(const Period& period) { return text_cell(nayin_of_pillar(period.pillar)); }

GridCell star_cell(const Period& period) {
  return text_cell(nine_star_names[period.star], nine_star_colors[period.star]);
}

GridCell mansion_cell(const Period& period) {
  return text_cell(mansion_names[period.mansion], mansion_colors[period.mansion]);
}

GridRow styled(GridRow row, Color background, int font_height) {
  for (GridCell& cell : row) {
    cell.background = background;
    cell.font_height = font_height;
  }
  return row;
}

GridRow header_row(std::initializer_list<std::string_view> captions, int font_height) {
  GridRow row;
  for (const std::string_view caption : captions) {
    row.push_back(text_cell(caption));
  }
  return styled(std::move(row), Color::parchment, font_height);
}

GridCell day_cell(const MonthDay& day) {
  GridCell cell = number_cell(parts_of(day.day).day);
  if (day.has_lucky_star) {
    cell.background = Color::yellow;
  }
  if (day.suits_activity) {
    cell.color = Color::red;
    cell.font_height = 15;
    cell.emphasised = true;
  }
  return cell;
}

}  // namespace

GridCells pillar_grid(const DayDetails& details) {
  constexpr int font_height = 18;
  GridCells rows = {header_row({"", "年", "月", "日", "时"}, font_height)};
  const auto add_row = [&](GridRow row) {
    rows.push_back(styled(std::move(row), Color::pale_yellow, font_height));
    rows.back().front().background = Color::parchment;
  };
  const auto add_period_row = [&](std::string_view caption, auto cell) {
    const auto& [year, month, day, hour] = details.periods;
    add_row({text_cell(caption), cell(year), cell(month), cell(day), cell(hour)});
  };

  const DateTimeParts solar = parts_of(details.moment);
  const LunarDate& lunar = details.lunar_date;
  add_row({text_cell("公历"), number_cell(solar.year), number_cell(solar.month),
           number_cell(solar.day), number_cell(solar.hour)});
  add_row({text_cell("农历"), number_cell(lunar.year), text_cell(lunar_month_text(lunar)),
           text_cell(lunar_day_names[lunar.day]), number_cell(solar.hour)});
  add_period_row("干支", name_cell);
  add_period_row("五行", nayin_cell);
  add_period_row("九星", star_cell);
  add_period_row("星宿", mansion_cell);
  return rows;
}

GridCells hour_grid(const DayDetails& details) {
  constexpr int font_height = 15;
  GridCells rows = {
      header_row({"时  辰", "时干支", "时纳音", "时九星", "时星宿", "时黄道"}, font_height)};
  for (const Branch hour : Branch::all()) {
    const auto& [period, spirit] = details.hours[hour];
    const int ends = 2 * hour.index() + 1;
    rows.push_back(
        styled({text_cell(fmt::format("{:02}-{:02}", (ends + 22) % 24, ends)), name_cell(period),
                nayin_cell(period), star_cell(period), mansion_cell(period),
                text_cell(road_spirit_names[spirit], road_spirit_colors[spirit])},
               hour.number() % 2 == 0 ? Color::pale_yellow : Color::white, font_height));
  }
  return rows;
}

GridCells month_grid(const MonthCalendar& weeks) {
  GridCells rows(1 + weeks.size());
  for (const Weekday weekday : Weekday::all()) {
    rows[0].push_back({std::string(weekday_names[weekday]), Color::black, Color::parchment});
    for (std::size_t week = 0; week < weeks.size(); ++week) {
      const std::optional<MonthDay>& day = weeks[week][weekday];
      rows[1 + week].push_back(day ? day_cell(*day) : GridCell());
    }
  }
  return rows;
}

}  // namespace chengyue::date_view
