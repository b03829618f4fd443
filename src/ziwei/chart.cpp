/*
 * Computes the chart in stages that feed one another: palaces first, then star places, then the
 * overlays, and last the star table. Star places stay in a working table of their own. Only the
 * stars shown at the chosen detail level are copied from it into the chart.
 */
#include "ziwei/chart.h"

#include "ziwei/main_stars.h"
#include "ziwei/minor_stars.h"

namespace chengyue::ziwei {
namespace {

// A selected palace counts as a pillar made of its own stem and branch, so later steps treat it
// just like a flowing year.
std::optional<Pillar> viewpoint_of(const View& view, const Palaces& palaces) {
  if (const auto* selected = std::get_if<SelectedPalace>(&view)) {
    return Pillar::of(palaces.stems[selected->palace], selected->palace);
  }
  if (const auto* flowing = std::get_if<FlowingYear>(&view)) {
    return flowing->pillar();
  }
  return std::nullopt;
}

// The order matters: the minor stars count from 左辅, 右弼, 文昌 and 文曲, which the auxiliary step
// places.
StarPlaces place_stars(const BirthFacts& facts, const Palaces& palaces, const Options& options) {
  StarPlaces places;
  place_main_stars(places, palaces.bureau, facts.day);
  place_auxiliary_stars(places, facts);
  place_minor_stars(places, facts, palaces, options.swap_by_direction);
  return places;
}

// Reads the facts, viewpoint and decade from the chart, so these must be set before the call. A
// star left out keeps a default record, whose empty palace matches no branch.
Table<Star, StarRecord> decorate_stars(const Chart& chart, const StarPlaces& places,
                                       DetailLevel level) {
  const Transformations birth = transformations_by(chart.facts.year.stem());
  const auto view =
      chart.viewpoint ? transformations_by(chart.viewpoint->stem()) : Transformations();
  const auto decade = chart.decade ? transformations_by(chart.decade->stem) : Transformations();

  Table<Star, StarRecord> records;
  for (const Star star : Star::all()) {
    if (is_shown(star, level)) {
      records[star] = {places[star], brightness_of(star, places[star]), birth[star], view[star],
                       decade[star]};
    }
  }
  return records;
}

}  // namespace

Chart compute_ziwei_chart(const BirthFacts& facts, const Options& options, const View& view) {
  Chart chart;
  chart.facts = facts;
  chart.palaces = lay_out_palaces(facts);
  chart.palace_names = palace_name_ring(chart.palaces.life_palace);
  chart.growth_stages = growth_stage_ring(chart.palaces.bureau, facts.direction());
  chart.viewpoint = viewpoint_of(view, chart.palaces);

  const StarPlaces places = place_stars(facts, chart.palaces, options);
  if (options.chart_detail_level == DetailLevel::full) {
    chart.spirit_rings = spirit_rings(facts, places["禄存"]);
    if (const auto* flowing = std::get_if<FlowingYear>(&view)) {
      chart.flowing_year = year_overlay(facts, flowing->pillar());
      chart.decade = decade_overlay(chart.palaces, flowing->age);
    }
  }
  chart.star_table = decorate_stars(chart, places, options.chart_detail_level);
  return chart;
}

}  // namespace chengyue::ziwei
