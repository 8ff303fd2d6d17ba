#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/prefs/sqlite_connection.h"

namespace brawn {

// The preference store's file on disk: its table, how a file the game cannot use is told from
// one it cannot write just now, and what can be read out of a damaged one.
namespace store_file {

using Value = std::variant<int, float>;
using Row = std::pair<std::string, Value>;

// A store opened for writing, with everything it holds.
struct Opened {
    SqliteConnection connection;
    std::vector<Row> rows;
    // Set when the file found was of no use and has been moved aside: why, where it went, and
    // the rows read out of it, which the new file does not hold yet.
    std::optional<std::string> damage;
    std::filesystem::path movedTo;
};

// Opens the store at `path` for writing, creating its folder and the file when missing. A file
// the game cannot use (damaged, not a database, another table layout, a folder in place of the
// file or of a side file) is moved aside with its side files and replaced by an empty store.
// Throws SqliteError, std::filesystem::filesystem_error or (for a damaged file that cannot be
// moved) std::runtime_error when the file cannot be written just now: a read-only or full
// disk, a folder it may not write to, another program's lock.
// Without `withRows` nothing is read (the rows of a replaced file are not salvaged either).
Opened openForWriting(const std::filesystem::path& path, const std::string& vfs = {},
                      bool withRows = true);

// Reads what it can of the store at `path` without writing anything: every row of a sound
// file, the readable rows of a damaged one, nothing when it cannot be read at all.
std::vector<Row> readWhatCan(const std::filesystem::path& path, const std::string& vfs = {});

// The statement that stores one row: key ?1, type ?2, value ?3 (see bindValue).
extern const char* const upsertSql;
constexpr int intType = 0;
constexpr int floatType = 1;

} // namespace store_file

} // namespace brawn
