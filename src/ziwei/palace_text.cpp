/*
 * Renders one palace as coloured text in fixed columns. Each star becomes a slot, a column of
 * pieces read downward, and the slots are written out line by line. Two bottom lines follow, which
 * carry the upper and lower characters of the ring names, so those names read downward too. The
 * names of the overlay stars go into a separate text. Missing pieces are mostly filled with
 * blanks, because a dropped one would shift everything to its right.
 */
#include "ziwei/palace_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

namespace chengyue::ziwei {
namespace {

constexpr std::size_t least_slots = 10;
constexpr std::string_view blank = "  ";  // as wide as one character

// A name of one character stands on the lower line.
std::string_view upper(std::string_view name) {
  // Sizes are in bytes, so the comparison tells whether the name has more than one character. An
  // empty name gives a blank as well.
  return name.size() > character_size ? first_character(name) : blank;
}

std::string_view lower(std::string_view name) {
  return name.empty() ? blank : last_character(name);
}

template <typename Mark>
std::string_view text_of(std::optional<Mark> mark, const Names<Mark>& names) {
  return mark ? names[*mark] : blank;
}

// One column of the star lines.
struct Slot {
  // From the top: the two halves of the name, brightness, then the birth, view and decade marks.
  // An unused slot adds nothing to the last line, whereas a star without a decade mark adds a
  // blank.
  std::array<std::string_view, star_lines> pieces = {blank, blank, blank, blank, blank, ""};
  Color name_color = Color::black;

  // Indexed by the same line number as `pieces`; the decade mark takes the colour of the name.
  Color color(int line) const {
    return std::array{
        name_color, name_color, Color::blue, Color::green, Color::blue, name_color}[line];
  }
};

Slot slot_of(Star star, const StarRecord& record) {
  return {{upper(star_names[star]), lower(star_names[star]),
           text_of(record.brightness, brightness_names),
           text_of(record.birth_mark, transformation_names),
           text_of(record.view_mark, transformation_names),
           text_of(record.decade_mark, transformation_names)},
          is_among_first(star, "禄存") ? Color::red : Color::black};
}

// Slots follow the order of the catalogue. A star hidden by the detail level has no palace and so
// never matches.
std::vector<Slot> pack_stars_into_palace(const Chart& chart, Branch palace) {
  std::vector<Slot> slots;
  for (const Star star : Star::all()) {
    if (chart.star_table[star].palace == palace) {
      slots.push_back(slot_of(star, chart.star_table[star]));
    }
  }
  // Pads with blank slots up to ten; with twelve stars all twelve stay, since the maximum never
  // shortens the list.
  slots.resize(std::max(slots.size(), least_slots));
  return slots;
}

// Text can only be appended, so the columns are written across, one line of every slot at a time.
void write_star_lines(StyledText& text, const std::vector<Slot>& slots) {
  for (int line = 0; line < star_lines; ++line) {
    for (const Slot& slot : slots) {
      text.add(slot.color(line), slot.pieces[line]);
    }
    text.add("\n");
  }
}

// What differs between the two bottom lines.
struct BottomLine {
  // Either `upper` or `lower`; applied to every ring name on the line.
  std::string_view (*half)(std::string_view name);
  Color label_color;
  std::string label;  // seven columns wide
  std::string_view stem_or_branch;
};

// The body palace gives up the rest of its name for the ◆身 mark, even when it is the life palace
// too; both forms fill the label's width.
BottomLine name_line(const Chart& chart, Branch palace) {
  const bool is_life = palace == chart.palaces.life_palace;
  const bool is_body = palace == chart.palaces.body_palace;
  const std::string_view name = chart.palace_names[palace];
  return {upper, is_life || is_body ? Color::red : Color::black,
          is_body ? fmt::format("{}◆身 ", first_character(name)) : fmt::format("{} ", name),
          stem_names[chart.palaces.stems[palace]]};
}

// Padded on the right to seven columns: 5-14 gets three spaces, 115-124 none.
BottomLine age_line(const Chart& chart, Branch palace) {
  const int age = chart.palaces.first_decade_age(palace);
  return {lower, Color::black,
          fmt::format("{:<7}", fmt::format("{}-{}", age, age + years_in_decade - 1)),
          branch_names[palace]};
}

// Without a flowing year or decade, blanks hold their places, so the label and growth stage stay
// in line with those of other charts.
void write_bottom_line(StyledText& text, const Chart& chart, Branch palace,
                       const BottomLine& line) {
  const auto half = [&](const Ring& ring) { return line.half(ring[palace]); };
  const auto& [boshi, suijian, jiangxing] = chart.spirit_rings;
  const auto& year = chart.flowing_year;

  text.add(Color::black, fmt::format("{}{}{} ", half(boshi), half(suijian), half(jiangxing)));
  text.add(Color::blue, year ? half(year->palace_names) : blank);
  text.add(Color::red, fmt::format("{} ", chart.decade ? half(chart.decade->palace_names) : blank));
  text.add(line.label_color, line.label);
  text.add(Color::blue, fmt::format("{} ", year ? half(year->months) : blank));
  text.add(Color::black, fmt::format("{}{} \n", half(chart.growth_stages), line.stem_or_branch));
}

// Both strings grow by one piece per star, which keeps the halves of a name above each other. Five
// line breaks put them on the sixth and seventh lines. Year stars come before decade stars.
std::string overlay_text(const Chart& chart, Branch palace) {
  std::string first;
  std::string second;
  const auto add = [&](std::span<const OverlayStar> overlay_stars) {
    for (const OverlayStar& star : overlay_stars) {
      if (star.palace == palace) {
        first += upper(star.name);
        second += lower(star.name);
      }
    }
  };
  if (chart.flowing_year) {
    add(chart.flowing_year->stars);
  }
  if (chart.decade) {
    add(chart.decade->stars);
  }
  return fmt::format("\n\n\n\n\n{}\n{}", first, second);
}

}  // namespace

// The name line must come directly before the age line, since they hold the upper and lower halves
// of the same ring names.
PalaceText palace_text(const Chart& chart, Branch palace) {
  const std::vector<Slot> slots = pack_stars_into_palace(chart, palace);
  PalaceText text{{}, static_cast<int>(slots.size()), overlay_text(chart, palace)};
  write_star_lines(text.lines, slots);
  write_bottom_line(text.lines, chart, palace, name_line(chart, palace));
  write_bottom_line(text.lines, chart, palace, age_line(chart, palace));
  return text;
}

}  // namespace chengyue::ziwei
