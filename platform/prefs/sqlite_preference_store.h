#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/prefs/preference_store.h"

namespace brawn {

class StoreJournal;
class StoreWriter;

// The player's progress in one SQLite file per profile. Reads come from a cache loaded at open.
// A set is safe from a killed game when it returns: it is kept in a journal in shared memory
// that the next start replays, and a writer thread commits it to the file (write-ahead log,
// synced at checkpoints) moments later; without shared memory a set waits for its commit. A
// file the game cannot use is moved aside at open and its readable values carried over. When
// the file cannot be written (a full or read-only disk, another program's lock), the game
// plays on what could be read, and everything set is kept and written as soon as it can.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct Options {
        // A checkpoint follows this many writes, or this long after the first since the last.
        int checkpointEveryWrites = 1000;
        std::chrono::milliseconds checkpointInterval{1000};
        // How soon a file that could not be written is tried again.
        std::chrono::milliseconds retryInterval{1000};
        // Whether sets are kept safe in shared memory until they are committed; without it,
        // each set waits for its own commit.
        bool journal = true;
        // Each poll first waits until every write has been tried, so that what it reports does
        // not depend on the speed of the disk (for a reproducible trace).
        bool settleEachPoll = false;
        // The SQLite file system layer to use; empty for the default one.
        std::string vfs;
    };

    // Opens or creates the store, creating its folder when missing. Never throws for the
    // file's sake: a store that cannot be written starts on what it could read.
    explicit SqlitePreferenceStore(std::filesystem::path path);
    SqlitePreferenceStore(std::filesystem::path path, Options options);
    ~SqlitePreferenceStore() override;

    const std::filesystem::path& path() const { return path_; }

protected:
    int readInt(std::string_view key, int defaultValue) const override;
    float readFloat(std::string_view key, float defaultValue) const override;
    bool contains(std::string_view key) const override;
    void writeInt(std::string_view key, int value) override;
    void writeFloat(std::string_view key, float value) override;
    bool reportsDurability() const override { return true; }
    bool saving() const override { return saving_; }
    void collect() override;
    std::vector<std::string> drain(std::chrono::milliseconds timeout) override;

private:
    using Value = std::variant<int, float>;
    struct Entry {
        Value value;
        // The number of its last write; 0 for a value as read from the file.
        std::uint64_t seq = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    void write(std::string_view key, Value value);
    void keepSafe(std::string_view key, Value value, std::uint64_t seq);
    std::vector<std::pair<std::string, Value>> unsaved() const;
    void reportTrouble(const std::string& reason);

    std::filesystem::path path_;
    Options options_;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> values_;
    std::uint64_t lastSeq_ = 0;
    bool saving_ = true;
    std::string lastReason_;
    bool journalFullReported_ = false;
    std::unique_ptr<StoreJournal> journal_;
    std::unique_ptr<StoreWriter> writer_;
};

} // namespace brawn
