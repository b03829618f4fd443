#include "platform/record_database.h"

#include <sqlite3.h>

#include <fstream>

namespace chengyue {
namespace {

constexpr int lock_wait_ms = 1000;

// Read by hand, because SQLite may roll a journal back into any file that it opens for writing.
// The file format keeps the id in four big-endian bytes at offset 68.
std::uint32_t application_id_of(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  stream.seekg(68);
  std::uint32_t id = 0;
  for (int byte = 0; byte < 4; ++byte) {
    id = id << 8 | static_cast<std::uint8_t>(stream.get());
  }
  return stream ? id : 0;
}

}  // namespace

std::string database_name(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  return {name.begin(), name.end()};
}

SQLite::Database open_record_file(const std::filesystem::path& file, std::uint32_t application_id) {
  if (application_id_of(file) != application_id) {
    throw SQLite::Exception("not a file of ours", SQLITE_NOTADB);
  }
  // Even a reader needs write access, to undo what a killed writer left half done.
  SQLite::Database database(database_name(file), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                            lock_wait_ms);
  if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
    throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
  }
  // EXTRA also syncs the folder, so that a commit outlives a power cut right after it.
  database.exec("PRAGMA synchronous = EXTRA");
  return database;
}

bool is_locked_out(const SQLite::Exception& error) { return error.getErrorCode() == SQLITE_BUSY; }

}  // namespace chengyue
