#pragma once

// A Zi Wei Dou Shu (紫微斗数) chart as a value, computed from a birth, the options and one view.
// It holds no text of its own making; rendering turns it into what the screen shows.

#include <optional>
#include <variant>

#include "ziwei/brightness.h"
#include "ziwei/flowing_year.h"
#include "ziwei/transformations.h"

namespace chengyue::ziwei {

struct Options {
  DetailLevel chart_detail_level = DetailLevel::full;
  bool swap_by_direction = false;  // 天伤天使分阴阳
};

struct NothingChosen {};

struct SelectedPalace {
  Branch palace;
};

using View = std::variant<NothingChosen, SelectedPalace, FlowingYear>;

struct StarRecord {
  std::optional<Branch> palace;  // nothing if the detail level leaves the star out
  std::optional<Brightness> brightness;
  std::optional<Transformation> birth_mark;
  std::optional<Transformation> view_mark;  // by the selected palace or the flowing year
  std::optional<Transformation> decade_mark;
};

struct Chart {
  BirthFacts facts;
  Palaces palaces;
  Ring palace_names;
  Ring growth_stages;
  Table<Star, StarRecord> star_table;

  // The selected palace or the flowing year: its stem transforms, its branch gets the lines.
  std::optional<Pillar> viewpoint;

  // Of the full chart only.
  SpiritRings spirit_rings;
  std::optional<YearOverlay> flowing_year;
  std::optional<DecadeOverlay> decade;
};

Chart compute_ziwei_chart(const BirthFacts& facts, const Options& options, const View& view);

}  // namespace chengyue::ziwei
