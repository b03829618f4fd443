#pragma once

// A table with one entry for each position of a cycle, written as the books print it:
//
//   constexpr ByStem<Branch> lucun_table = branches("寅卯巳午巳午申酉亥子");
//
// The row is read by the compiler, so a missing entry or a stray character stops the build.

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace chengyue {

// Every Chinese character in the tables takes three bytes of UTF-8.
inline constexpr std::size_t character_size = 3;

constexpr std::string_view first_character(std::string_view text) {
  return text.substr(0, character_size);
}

constexpr std::string_view last_character(std::string_view text) {
  return text.substr(text.size() - character_size);
}

// A printed row: words between blanks or, if it has no blank, single characters.
template <typename Read>
struct Row {
  std::string_view text;
  Read read;  // turns one word into an entry

  template <typename Visit>
  constexpr void for_each_entry(Visit visit) const {
    const bool has_blanks = text.find(' ') != std::string_view::npos;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
      const std::size_t end = has_blanks ? text.find(' ', start) : start + character_size;
      visit(read(text.substr(start, end - start)));
      start = text.find_first_not_of(' ', end);
    }
  }
};

template <typename Read>
Row(std::string_view, Read) -> Row<Read>;

constexpr auto words(std::string_view text) { return Row{text, std::identity{}}; }

template <typename Key, typename Entry>
class Table {
 public:
  constexpr Table() = default;

  constexpr Table(std::initializer_list<Entry> entries) {
    require_whole(entries.size());
    std::copy(entries.begin(), entries.end(), entries_.begin());
  }

  template <typename Read>
  constexpr Table(Row<Read> row) {
    std::size_t size = 0;
    row.for_each_entry([&](Entry entry) { entries_.at(size++) = entry; });
    require_whole(size);
  }

  constexpr const Entry& operator[](Key key) const { return entries_[key.index()]; }
  constexpr Entry& operator[](Key key) { return entries_[key.index()]; }

  // The first position that holds `entry`. There must be one.
  constexpr Key key_of(const Entry& entry) const {
    const auto found = std::find(entries_.begin(), entries_.end(), entry);
    if (found == entries_.end()) {
      throw std::invalid_argument("the table has no such entry");
    }
    return Key::from_number(static_cast<int>(found - entries_.begin()) + 1);
  }

  // For a table of names: a row of those names, read as the positions they stand for.
  constexpr auto keys(std::string_view text) const {
    return Row{text, [this](std::string_view name) { return key_of(name); }};
  }

 private:
  static constexpr void require_whole(std::size_t size) {
    if (size != Key::count) {
      throw std::length_error("a table needs one entry for each position");
    }
  }

  std::array<Entry, Key::count> entries_{};
};

template <typename Key>
using Names = Table<Key, std::string_view>;

}  // namespace chengyue
