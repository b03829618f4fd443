#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace chengyue {

// A program folder of one test's own, with a fresh city.mdb and save.edb.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path cities() const { return path_ / "city.mdb"; }
  std::filesystem::path case_book() const { return path_ / "save.edb"; }

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& bytes);
void run_sql(const std::filesystem::path& file, const std::string& sql);

std::vector<std::string> split(std::string_view text, std::string_view separator);

// The rows of a tab-separated file of the repository.
std::vector<std::vector<std::string>> read_table(const std::string& path_from_root);

}  // namespace chengyue
