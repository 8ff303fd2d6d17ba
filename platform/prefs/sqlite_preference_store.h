#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/sqlite_statement.h"
#include "platform/prefs/wal_checkpointer.h"

namespace brawn {

// The player's progress in one SQLite file per profile. Reads come from a cache loaded at open;
// every set is committed to the file before it returns (write-ahead log, synced at
// checkpoints), so a killed process loses nothing that was set. Checkpoints run on a worker
// thread, never on the game's. A file that is not a sound database is moved aside at open and
// the game starts on defaults; a write that fails keeps the value in memory, is reported once,
// and is tried again after the next write that succeeds.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the store, creating its folder when missing. Throws std::runtime_error
    // when the folder or the file cannot be used at all.
    explicit SqlitePreferenceStore(std::filesystem::path path,
                                   WalCheckpointer::Schedule checkpoints = {});

    // For tests: while capped, the file cannot grow, so writes that need room fail as on a
    // full disk.
    void capFileSizeForTesting(bool capped);

protected:
    int readInt(std::string_view key, int defaultValue) const override;
    float readFloat(std::string_view key, float defaultValue) const override;
    bool contains(std::string_view key) const override;
    void writeInt(std::string_view key, int value) override;
    void writeFloat(std::string_view key, float value) override;

private:
    using Value = std::variant<int, float>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    static SqliteConnection open(const std::filesystem::path& path, Values& values);
    static SqliteConnection openSound(const std::filesystem::path& path, Values& values);
    void write(std::string_view key, Value value);
    bool save(std::string_view key, const Value& value);
    void retryUnsaved();

    std::filesystem::path path_;
    Values values_;
    SqliteConnection connection_;
    SqliteStatement upsert_;
    // Keys whose last write failed; their cached values are written again later.
    std::set<std::string, std::less<>> unsaved_;
    bool failureReported_ = false;
    std::string uncappedPageLimit_;
    WalCheckpointer checkpointer_;
};

} // namespace brawn
