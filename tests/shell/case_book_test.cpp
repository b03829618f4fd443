/*
 * Checks a case book kept in an SQLite file: what it accepts, what it gives back, and what it
 * leaves alone when the file is damaged, foreign, locked or full. The fixture gives a test its own
 * folder and a book on it; save() appends cases by name and names() reads them back, so most
 * results are a list of names in order. Some tests go behind the book's back, with plain SQL, raw
 * bytes or a second connection, and then ask the same book again.
 */
#include "shell/case_book.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/files.h"

namespace chengyue {
namespace {

using testing::ElementsAre;

class CaseBookTest : public testing::Test {
 protected:
  static CaseRecord named(std::string name) {
    return {std::move(name), Sex::male, {{1990, 5, 20, 8, 5}}};
  }

  void save(std::initializer_list<const char*> new_names) {
    for (const char* name : new_names) {
      ASSERT_EQ(book.append(named(name)), WriteOutcome::done);
    }
  }

  std::vector<std::string> names() const {
    std::vector<std::string> listed;
    for (const StoredCase& stored : book.list().cases) {
      listed.push_back(stored.record.name);
    }
    return listed;
  }

  // Of this process: a write past the limit raises SIGXFSZ, and fails if that is ignored.
  void limit_files_to_the_books_size() const {
    // Leaves 8192 bytes of growth, so a 100,000-byte name starts to be written and then hits the
    // limit. The hard limit drops too, so callers do this in the child process of EXPECT_EXIT.
    const rlim_t size = file_size(folder.case_book()) + 8192;
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  // Must stay above book, whose initializer reads folder.path().
  ScratchFolder folder;
  CaseBook book{folder.path()};
};

TEST(CaseRecord, OnlyRealNumbersAreSaved) {
  const auto is_saved = [](DateTimeTexts texts, Calendar calendar) {
    return read_case("", {std::move(texts), calendar}).has_value();
  };
  EXPECT_TRUE(is_saved({"1990", "2", "30", "8", "5"}, Calendar::lunar));
  EXPECT_TRUE(is_saved({"1850", "01", "31", "0", "0"}, Calendar::gregorian));
  EXPECT_FALSE(is_saved({"1990", "2", "29", "8", "5"}, Calendar::gregorian));
  for (const DateTimeTexts& texts : {DateTimeTexts{"1990", "2", "31", "8", "5"},
                                     {"1990", "13", "30", "8", "5"},
                                     {"1990", "2", "30", "24", "0"},
                                     {"1990", "2", "1", "8", ""},
                                     {"1990", "2", "1", "8.5", "0"},
                                     {"1e99", "2", "1", "8", "0"}}) {
    EXPECT_FALSE(is_saved(texts, Calendar::lunar)) << date_time_text(numbers_of(texts));
  }
  // A leap flag left over from lunar input must not survive in a Gregorian case.
  const BirthInput stray_leap{{"1990", "5", "20", "8", "5"}, Calendar::gregorian, true};
  EXPECT_EQ(read_case("", stray_leap).value().leap_mark(), "");
}

TEST_F(CaseBookTest, EveryCaseComesBackWhole) {
  // The explicit length 4 keeps the text behind the NUL byte, and "007" would come back as 7 if
  // the name were ever stored as a number.
  const std::vector<CaseRecord> records = {
      {"", Sex::female, {{1990, 2, 30, 8, 5}, Calendar::lunar, true}},
      named("𠮷'\"); DROP TABLE cases; <b>%"),
      named(std::string("a\0b\n", 4)),
      named("007"),
      named(std::string(2'000'000, 'x')),
  };
  for (const CaseRecord& record : records) {
    ASSERT_EQ(book.append(record), WriteOutcome::done);
  }
  const CaseListing listing = book.list();
  EXPECT_TRUE(listing.complete);
  // Compares the records alone, since the ids are the book's own choice; a different count or
  // order fails as well.
  EXPECT_TRUE(std::ranges::equal(listing.cases, records, {}, &StoredCase::record));
}

TEST_F(CaseBookTest, AStaleIdDeletesNobodyElse) {
  save({"甲", "乙"});
  // The newest row is the telling one: SQLite by default hands out the highest row id plus one, so
  // after this delete 丙 could get the id of 乙, and the second remove would then hit 丙. Removing an
  // id that is gone still reports done.
  const CaseId last = book.list().cases.back().id;
  ASSERT_EQ(book.remove(last), WriteOutcome::done);
  save({"丙"});
  EXPECT_EQ(book.remove(last), WriteOutcome::done);
  EXPECT_THAT(names(), ElementsAre("甲", "丙"));
}

TEST_F(CaseBookTest, ABadRowDoesNotHideTheGoodOnes) {
  save({"甲"});
  // 4294969286 is 2^32 + 1990, which would pass for the year 1990 if it were cut to 32 bits.
  for (const char* damage : {"sex = '？'", "calendar = '回历'", "leap_mark = '闰月'", "month = 13",
                             "year = 4294969286", "hour = 'x'", "name = x'00'"}) {
    save({"乙"});
    run_sql(folder.case_book(),
            std::string("UPDATE cases SET ") + damage + " WHERE id = (SELECT max(id) FROM cases)");
  }
  save({"丙"});
  EXPECT_FALSE(book.list().complete);
  EXPECT_THAT(names(), ElementsAre("甲", "丙"));
}

TEST_F(CaseBookTest, WhatIsNoSoundBookIsNeverWrittenTo) {
  // The long name makes the file reach past offset 16384, where the scrambled copy gets 4096 bytes
  // of 0xFF; a cut at 13000 bytes then loses part of it too.
  ASSERT_EQ(book.append(named(std::string(20'000, 'x'))), WriteOutcome::done);
  const std::string sound = read_file(folder.case_book());
  const std::string scrambled = std::string(sound).replace(16384, 4096, 4096, '\xFF');
  // Runs after the sound bytes are read, so the foreign copy is an intact database that differs in
  // its application id.
  run_sql(folder.case_book(), "PRAGMA application_id = 7");
  const std::string foreign = read_file(folder.case_book());

  for (const std::string& bytes :
       {std::string(), std::string(9000, 'j'), sound.substr(0, 13000), scrambled, foreign}) {
    write_file(folder.case_book(), bytes);
    EXPECT_FALSE(book.list().complete);
    EXPECT_EQ(book.append(named("甲")), WriteOutcome::cannot_open);
    EXPECT_EQ(book.remove(CaseId{1}), WriteOutcome::cannot_open);
    EXPECT_TRUE(read_file(folder.case_book()) == bytes);
  }
}

TEST_F(CaseBookTest, AWriterKilledInTheMiddleOfASaveLosesNothing) {
  save({"甲", "乙"});
  const auto size_before = file_size(folder.case_book());
  // The child dies by SIGKILL inside the write that crosses the limit, so none of its own clean-up
  // can run. The limit and the handler die with it, while the file stays for the parent to read.
  EXPECT_EXIT(
      {
        limit_files_to_the_books_size();
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        std::ignore = book.append(named(std::string(100'000, 'x')));
      },
      testing::KilledBySignal(SIGKILL), "");
  ASSERT_GT(file_size(folder.case_book()), size_before) << "the save was not half written";

  EXPECT_THAT(names(), ElementsAre("甲", "乙"));
  save({"丙"});
  EXPECT_THAT(names(), ElementsAre("甲", "乙", "丙"));
}

TEST_F(CaseBookTest, AFullDiskFailsTheSaveAndChangesNothing) {
  save({"甲", "乙"});
  const std::string before = read_file(folder.case_book());
  EXPECT_EXIT(
      {
        limit_files_to_the_books_size();
        std::signal(SIGXFSZ, SIG_IGN);
        std::_Exit(book.append(named(std::string(100'000, 'x'))) == WriteOutcome::cannot_write ? 0
                                                                                               : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_THAT(names(), ElementsAre("甲", "乙"));
  EXPECT_TRUE(read_file(folder.case_book()) == before);
}

TEST_F(CaseBookTest, ALockedBookFailsTheWrite) {
  save({"甲"});
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    // IMMEDIATE takes the write lock and EXCLUSIVE the strongest one; both must give cannot_write,
    // not cannot_open. The connection closes at the end of each pass, which frees the book for the
    // next lock and for names().
    SQLite::Database other(folder.case_book().string(), SQLite::OPEN_READWRITE);
    other.exec(lock);
    EXPECT_EQ(book.append(named("乙")), WriteOutcome::cannot_write) << lock;
  }
  EXPECT_THAT(names(), ElementsAre("甲"));
}

}  // namespace
}  // namespace chengyue
