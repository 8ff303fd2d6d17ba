/*
 * Gives the store tests scratch folders, captured log and trace output, and file and SQLite
 * helpers that bypass the store. The captures install a global sink in their constructor and take
 * it out in their destructor, so nested log captures must end in reverse order. Each SQLite helper
 * opens its own connection and closes it before it returns or throws, so none stays behind to hold
 * a lock on the file under test.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/core/trace.h"

namespace brawn::test {

// A fresh folder for one test's store files, removed with the object.
class TempDir {
public:
    TempDir() {
        // The variable lets a run choose where the folders go, for example on another file system;
        // without it the system's temporary folder is used.
        const char* root = std::getenv("BRAWN_TEST_TMP");
        const std::filesystem::path base =
            root != nullptr ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        std::random_device entropy;
        // Two random numbers keep tests that run at the same time out of each other's folders.
        path_ = base / ("prefs-" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code does not throw for a file that cannot be removed, which
        // matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Only forms the path; nothing is created.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the files in the folder, sorted.
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            // Takes folders as well as files, but does not look inside them.
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(Log::setSink([this](Log::Level level, std::string_view message) {
              // Copies the text, since a string_view need not outlive the call. The sink holds
              // `this`, which is why the class cannot be copied.
              lines_.emplace_back(level, std::string(message));
          })) {}
    // Puts back the sink found at the start, so an outer capture goes on collecting.
    ~LogCapture() { Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<Log::Level, std::string>>& lines() const { return lines_; }
    std::size_t count(Log::Level level) const {
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(),
                          [level](const auto& line) { return line.first == level; }));
    }

private:
    // Has to stay declared before previous_: that member's initializer installs the sink, which
    // may add lines from then on.
    std::vector<std::pair<Log::Level, std::string>> lines_;
    Log::Sink previous_;
};

// Collects trace lines while it lives, as "type key=value".
class TraceCapture {
public:
    TraceCapture() {
        Trace::setSink([this](std::string_view type, nlohmann::json fields) {
            std::string line(type);
            if (fields.contains("key")) {
                // The value is written as JSON, so an integer reads "store Coins=310", while a
                // string would keep its quotes. Lines without a key consist of the type alone.
                line += " " + fields["key"].get<std::string>() + "=" + fields["value"].dump();
            }
            lines_.push_back(line);
        });
    }
    // Sets an empty sink instead of an earlier one, so these captures are not to be nested.
    ~TraceCapture() { Trace::setSink({}); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// Runs SQL on a closed store through a connection of its own; throws when it fails.
inline void execSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before the buffer is freed, because the exception needs the text after the connection
    // is closed.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(sql + ": " + message);
    }
}

// The integer under `key` in the main file alone, as if its log were not there; -1 when absent.
inline int readFileAlone(const std::filesystem::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    // With immutable=1 SQLite takes the file as unchanging and skips both locks and log, so values
    // that are still only in the log are not seen. The parameter works only with the URI flag
    // below.
    const std::string uri = "file:" + path.string() + "?immutable=1";
    sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Also the result when the file or table cannot be read, so a stored -1 cannot be told from a
    // failure.
    int value = -1;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Replaces any earlier content; the stream is flushed and closed on return.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SQLite's full integrity check of a closed store, through a connection of its own.
inline std::string integrityCheck(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Stays when the check cannot even start. A sound file gives the single row "ok"; for a
    // damaged one just the first problem is returned.
    std::string result = "cannot read";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

} // namespace brawn::test
