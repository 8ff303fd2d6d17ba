#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brawn {

// The writes a preference store has acknowledged but not yet seen in its file, kept in shared
// memory that outlives the process: a write is safe from a killed game the moment it is here,
// and the next start replays it. Appending is a copy into memory that is never written back to
// a disk, so it cannot wait for one. It survives the game, not a restart of the machine, and
// one process owns the journal of a store file at a time.
class StoreJournal {
public:
    using Value = std::variant<int, float>;
    using Entry = std::pair<std::string, Value>;

    // The journal of the store at `storePath`, created when there is none; null when shared
    // memory is not available or another running game owns it.
    static std::unique_ptr<StoreJournal> open(const std::filesystem::path& storePath);
    // The name of that journal among the system's shared memory objects (for tests and tools).
    static std::string sharedMemoryName(const std::filesystem::path& storePath);
    ~StoreJournal();
    StoreJournal(const StoreJournal&) = delete;
    StoreJournal& operator=(const StoreJournal&) = delete;

    // What the journal holds, oldest first; a later entry of a key replaces an earlier one.
    std::vector<Entry> entries() const;
    // Adds one write; false when there is no room left.
    bool append(std::string_view key, Value value);
    // Replaces everything with `live` in one step, so that a kill leaves either the old or the
    // new content; false when it does not fit (the old content stays).
    bool rewrite(const std::vector<Entry>& live);
    // Forgets everything: all of it is in the file.
    void clear();
    // Removes the journal from the system; for a store that closed with everything saved.
    void discard();

private:
    struct Header;
    StoreJournal(std::string name, int fd, void* memory);
    Header& header() const;
    std::byte* area(std::uint32_t which) const;
    static bool put(std::byte* area, std::uint32_t& used, std::string_view key, Value value);
    // Removes the journals of games that died long ago with a store whose folder is gone.
    static void removeOrphans(const std::string& own);

    std::string name_;
    int fd_;
    void* memory_;
};

} // namespace brawn
