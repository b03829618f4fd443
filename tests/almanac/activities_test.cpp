/*
 * Checks day_almanac and is_suited against the school's tables over all 720 cells, twelve months
 * by sixty days. Some tests compare whole texts or the days on which a word falls; others count
 * words, blanks and full stops over the whole almanac, so that a slip in a single cell upsets a
 * total. The last test measures how far the filter departs from a separate table read from disk.
 */
#include <gmock/gmock.h>

#include <set>

#include "almanac/day_almanac.h"
#include "almanac/school_table.h"
#include "support/files.h"

namespace chengyue {
namespace {

using school_table::Counts;
using testing::ElementsAre;
using testing::Pair;

template <typename Visit>
void for_each_cell(Visit visit) {
  // Months are the outer loop and days the inner one. Tests that collect cells in a list rely on
  // this order.
  for (const SolarMonth month : SolarMonth::all()) {
    for (const Pillar day : Pillar::all()) {
      visit(month, day, day_almanac(month, day));
    }
  }
}

// The numbers of the days that pass the test, as the school's table lists them.
template <typename Test>
std::string days_where(Test test) {
  // Blanks stand only between numbers, and no days give an empty string. The result is compared as
  // text, so the expected lists must be written in the same way: "1 13".
  std::string days;
  for (const Pillar day : Pillar::all()) {
    if (test(day)) {
      days.append(days.empty() ? "" : " ").append(std::to_string(day.number()));
    }
  }
  return days;
}

std::string_view trimmed(std::string_view text) {
  // For text of blanks alone the search gives npos, and min turns that into the full length. The
  // next line then has npos + 1, which is 0, and returns empty text.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> items_of(std::string_view text) {
  text = trimmed(text);
  // Without a full stop find gives npos, and substr keeps the whole text. What follows a full stop
  // is not counted as an item.
  return split(text.substr(0, text.find("。")), "、");
}

TEST(Activities, QuotedCellsStandToTheBlank) {
  for (const auto& [month, day, suited, avoided] : school_table::quoted_cells) {
    const DayAlmanac cell = day_almanac(month_branch_names.key_of(month), Pillar::from_number(day));
    // Compared untrimmed, so trailing blanks count as well.
    EXPECT_EQ(cell.suited, suited);
    EXPECT_EQ(cell.avoided, avoided);
  }
}

TEST(Activities, TabledWordsAndEmptyDaysFallOnTheirDays) {
  for (const SolarMonth month : SolarMonth::all()) {
    for (const auto& word : school_table::days_by_word) {
      EXPECT_EQ(days_where([&](Pillar day) { return is_suited(word.first, month, day); }),
                word.second[month.index()]);
    }
    for (const auto& phrase : school_table::empty_days_by_phrase) {
      const auto is_empty_with_phrase = [&](Pillar day) {
        const DayAlmanac cell = day_almanac(month, day);
        // A cell without activities still holds one to three blanks, hence the trimming. The
        // avoided text must match in full.
        return trimmed(cell.suited).empty() && cell.avoided == phrase.first;
      };
      EXPECT_EQ(days_where(is_empty_with_phrase), phrase.second[month.index()]);
    }
  }
}

TEST(Activities, EveryWordAndAvoidedTextHasItsCount) {
  Counts items;
  Counts matches;
  Counts avoided;
  for_each_cell([&](SolarMonth month, Pillar day, const DayAlmanac& cell) {
    ++avoided[std::string(cell.avoided)];
    for (const std::string& item : items_of(cell.suited)) {
      ++items[item];
    }
    for (const auto& word : school_table::filter_matches) {
      // Adding 0 still creates the entry, so a word without any match is present with a count of 0
      // when the maps are compared.
      matches[word.first] += is_suited(word.first, month, day) ? 1 : 0;
    }
  });
  // A blank cell yields one empty item, and there are 188 such cells. extract also removes that
  // entry, which suited_items does not have; mapped() needs it to have been there.
  EXPECT_EQ(items.extract("").mapped(), 188);
  EXPECT_EQ(items, school_table::suited_items);
  EXPECT_EQ(matches, school_table::filter_matches);
  EXPECT_EQ(avoided, school_table::avoided_texts);
}

TEST(Activities, BlanksAndFullStopsAreKept) {
  std::set<std::string_view> distinct;
  std::map<std::size_t, int> blank_cells;
  std::map<std::size_t, int> trailing_blanks;
  int full_stops = 0;
  for_each_cell([&](SolarMonth, Pillar, const DayAlmanac& cell) {
    // The set keeps views after the cell itself is gone, so the text must outlive the DayAlmanac.
    distinct.insert(cell.suited);
    if (trimmed(cell.suited).empty()) {
      ++blank_cells[cell.suited.size()];
    } else {
      // Size less one less the position of the last character that is not a blank: "ab " gives 3 -
      // 1 - 1 = 1.
      ++trailing_blanks[cell.suited.size() - 1 - cell.suited.find_last_not_of(' ')];
      full_stops += trimmed(cell.suited).ends_with("。") ? 1 : 0;
    }
  });
  EXPECT_EQ(distinct.size(), 280U);
  // These 188 blank cells and the 532 counted on the next line make up the 720.
  EXPECT_THAT(blank_cells, ElementsAre(Pair(1, 127), Pair(2, 59), Pair(3, 2)));
  EXPECT_THAT(trailing_blanks, ElementsAre(Pair(0, 198), Pair(1, 302), Pair(2, 32)));
  EXPECT_EQ(full_stops, 485);
}

TEST(Activities, OnlyOneDayBothSuitsAndAvoidsAWord) {
  std::vector<std::string> conflicts;
  for_each_cell([&](SolarMonth month, Pillar day, const DayAlmanac& cell) {
    for (const auto& word : school_table::filter_matches) {
      if (is_suited(word.first, month, day) && cell.avoided.find(word.first) != std::string::npos) {
        conflicts.push_back(std::string(month_branch_names[month]) + pillar_name_of_number(day) +
                            word.first);
      }
    }
  });
  EXPECT_THAT(conflicts, ElementsAre("未甲子移徙"));
}

TEST(Activities, TheFilterStaysCloseToTheCanon) {
  const auto canon = read_table("data/activities_by_rule.tsv");
  int departures = 0;
  for_each_cell([&](SolarMonth month, Pillar day, const DayAlmanac&) {
    // Row 0 is the heading. The second month's third day is row 1 + 1 * 60 + 2 = 63. The assertion
    // below guards this order; its failure leaves only the lambda, and the next cell is still
    // visited.
    const auto& row = canon.at(1 + month.index() * Pillar::count + day.index());
    ASSERT_EQ(row[0] + row[2], std::string(month_branch_names[month]) + pillar_name_of_number(day));
    for (const auto& [word, count] : school_table::filter_matches) {
      const bool suited = is_suited(word, month, day);
      const bool canon_suits = row[3].find(word) != std::string::npos;
      // 诸事不宜 names no word but rules out all of them.
      const bool canon_avoids = row[4].find(word) != std::string::npos || row[4] == "诸事不宜";
      // A disagreement in either direction is one departure.
      departures += suited != canon_suits ? 1 : 0;
      // Suiting a word that the canon avoids is an error at once, whatever the total, except for
      // words that have a day table of their own.
      EXPECT_FALSE(suited && canon_avoids && !school_table::days_by_word.contains(word))
          << word << " on " << row[0] << row[2];
    }
  });
  EXPECT_LE(departures, 100);
}

}  // namespace
}  // namespace chengyue
