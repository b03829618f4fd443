/*
 * Gives tests a throwaway program folder and simple ways to read, overwrite and query its files.
 * ScratchFolder copies fresh databases in when it is built and deletes the whole folder at its
 * end; the free functions work on any path and keep nothing open afterwards.
 */
#include "support/files.h"

#include <SQLiteCpp/Database.h>

#include <fstream>
#include <random>
#include <sstream>

namespace chengyue {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
    : path_(fs::temp_directory_path() / ("澄岳 test " + std::to_string(std::random_device()()))) {
  fs::create_directory(path_);
  fs::copy_file(fs::path(DATABASE_FOLDER) / "city.mdb", cities());
  fs::copy_file(fs::path(DATABASE_FOLDER) / "save.edb", case_book());
}

ScratchFolder::~ScratchFolder() { fs::remove_all(path_); }

std::string read_file(const fs::path& file) {
  std::ostringstream bytes;
  // A missing file reads as an empty string, just like an empty one.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

void run_sql(const fs::path& file, const std::string& sql) {
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
}

// Keeps empty pieces: "a\t\tb" gives "a", "" and "b". The separator must not be empty, or the loop
// would not advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::vector<std::string>> read_table(const std::string& path_from_root) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(read_file(fs::path(SOURCE_FOLDER) / path_from_root), "\n")) {
    if (!line.empty()) {
      rows.push_back(split(line, "\t"));
    }
  }
  return rows;
}

}  // namespace chengyue
