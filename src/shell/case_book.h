#pragma once

// save.edb, the practitioner's clients. Each action opens the file, does one transaction and
// closes it, so other windows may share the book and a crash loses no acknowledged case.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "shell/case_record.h"

namespace chengyue {

// Never given to a second case, so a stale list cannot delete the wrong one.
enum class CaseId : std::int64_t {};

struct StoredCase {
  CaseId id;
  CaseRecord record;
};

struct CaseListing {
  std::vector<StoredCase> cases;  // in the order of saving
  bool complete = false;          // false if the book, or any row of it, could not be read
};

enum class WriteOutcome { done, cannot_open, cannot_write };

class CaseBook {
 public:
  explicit CaseBook(const std::filesystem::path& program_folder)
      : file_(program_folder / "save.edb") {}

  CaseListing list() const;
  [[nodiscard]] WriteOutcome append(const CaseRecord& record) const;

  // A case that is gone already counts as removed.
  [[nodiscard]] WriteOutcome remove(CaseId id) const;

 private:
  std::filesystem::path file_;
};

}  // namespace chengyue
