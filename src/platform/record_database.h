#pragma once

// A single-file database of our own: an SQLite file that carries our application id.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <cstdint>
#include <filesystem>

namespace chengyue {

// The path as SQLite wants it, in UTF-8.
std::string database_name(const std::filesystem::path& file);

// Opens an existing file, and neither creates one nor touches one with another id. Throws
// SQLite::Exception if the file is missing, foreign or damaged, or stays locked.
SQLite::Database open_record_file(const std::filesystem::path& file, std::uint32_t application_id);

// True if another program held the file for longer than we wait.
bool is_locked_out(const SQLite::Exception& error);

}  // namespace chengyue
