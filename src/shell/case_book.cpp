/*
 * Keeps cases in an SQLite file, opening it afresh for each action and turning SQLite exceptions
 * into return values. Listing rebuilds a case from each row, leaves out rows that fail the checks
 * and marks the listing incomplete. Adding and removing share one helper, which tells a book that
 * would not open from one that would not take the change.
 */
#include "shell/case_book.h"

#include <SQLiteCpp/Statement.h>

#include <utility>

#include "platform/record_database.h"

namespace chengyue {
namespace {

// "CYCB", as set by data/case_book.sql.
constexpr std::uint32_t case_book_id = 0x43594342;

constexpr const char* select_cases =
    "SELECT id, name, sex, year, month, day, hour, minute, calendar, leap_mark "
    "FROM cases ORDER BY id";

// Nothing if the row is no valid case.
std::optional<StoredCase> case_in(const SQLite::Statement& row) {
  // Reading goes on after a mismatch and only clears this flag, so it must be tested before the
  // record is used.
  bool well_typed = true;
  const auto text = [&](int index) {
    const SQLite::Column column = row.getColumn(index);
    well_typed = well_typed && column.isText();
    return column.getString();
  };
  const auto number = [&](int index) {
    const SQLite::Column column = row.getColumn(index);
    // SQLite integers have 64 bits; one that does not fit an int makes the row invalid instead of
    // being cut short.
    well_typed = well_typed && column.isInteger() && std::in_range<int>(column.getInt64());
    return column.getInt();
  };

  const std::string sex = text(2);
  const std::string calendar = text(8);
  const std::string leap_mark = text(9);
  CaseRecord record{text(1),
                    sex == "男" ? Sex::male : Sex::female,
                    {{number(3), number(4), number(5), number(6), number(7)},
                     calendar == "公历" ? Calendar::gregorian : Calendar::lunar,
                     !leap_mark.empty()}};

  // Any sex text but 男 was taken as female above, so the record's own texts are compared with the
  // stored ones: a stored "x" became female, gives 女 and is refused. Calendar and leap mark are
  // checked the same way.
  if (!well_typed || record.sex_text() != sex || record.calendar_text() != calendar ||
      record.leap_mark() != leap_mark || !can_be_saved(record.birth_time)) {
    return std::nullopt;
  }
  return StoredCase{CaseId{row.getColumn(0).getInt64()}, std::move(record)};
}

// One statement is one transaction: it happens whole or not at all.
template <typename... Values>
WriteOutcome write(const std::filesystem::path& file, const char* sql, const Values&... values) {
  bool opened = false;
  try {
    const SQLite::Database book = open_record_file(file, case_book_id);
    SQLite::Statement statement(book, sql);
    // Set once the statement is prepared, so that a later error, in binding or running it, counts
    // as a failed write.
    opened = true;
    int index = 0;
    (statement.bind(++index, values), ...);
    statement.exec();
    return WriteOutcome::done;
  } catch (const SQLite::Exception& error) {
    return opened || is_locked_out(error) ? WriteOutcome::cannot_write : WriteOutcome::cannot_open;
  }
}

}  // namespace

CaseListing CaseBook::list() const {
  try {
    const SQLite::Database book = open_record_file(file_, case_book_id);
    CaseListing listing{{}, true};
    for (SQLite::Statement rows(book, select_cases); rows.executeStep();) {
      if (std::optional<StoredCase> stored = case_in(rows)) {
        listing.cases.push_back(std::move(*stored));
      } else {
        listing.complete = false;
      }
    }
    return listing;
  } catch (const SQLite::Exception&) {
    // An error part-way also drops the rows already read; complete keeps its default, false.
    return {};
  }
}

WriteOutcome CaseBook::append(const CaseRecord& record) const {
  const DateTimeParts& time = record.birth_time.numbers;
  return write(file_,
               "INSERT INTO cases (name, sex, year, month, day, hour, minute, calendar, leap_mark) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               record.name, std::string(record.sex_text()), time.year, time.month, time.day,
               time.hour, time.minute, std::string(record.calendar_text()),
               std::string(record.leap_mark()));
}

WriteOutcome CaseBook::remove(CaseId id) const {
  return write(file_, "DELETE FROM cases WHERE id = ?", static_cast<std::int64_t>(id));
}

}  // namespace chengyue
