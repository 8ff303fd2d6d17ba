#include "platform/prefs/store_journal.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace brawn {

namespace {

constexpr std::uint64_t journalMagic = 0x4c4e524a45524f54; // "TOREJRNL"
constexpr std::uint32_t journalVersion = 1;
// Room for thousands of writes between two commits, in two areas so that compacting one into
// the other never leaves a moment without a whole journal.
constexpr std::uint32_t areaSize = 256 * 1024;
// The header page also names the store file, so that a journal left by a game that died with
// a store that is gone since can be recognised and removed.
constexpr std::size_t headerSize = 4096;
constexpr std::size_t totalSize = headerSize + 2 * std::size_t{areaSize};

struct RecordHead {
    std::uint32_t keyLength;
    std::uint32_t type;
    std::uint32_t bits;
};

constexpr std::uint32_t recordSize(std::size_t keyLength) {
    return static_cast<std::uint32_t>((sizeof(RecordHead) + keyLength + 3) / 4 * 4);
}

constexpr std::string_view namePrefix = "brawn-store-";
// Where the system keeps shared memory objects by name.
constexpr const char* sharedMemoryFolder = "/dev/shm";
// A journal whose store's folder is gone is left this long for the folder to come back.
constexpr auto orphanAge = std::chrono::minutes(10);
// How long a game waits for another game's look at its journal.
constexpr int ownAttempts = 50;
constexpr std::chrono::milliseconds ownRetry{2};

std::string storeKey(const std::filesystem::path& storePath) {
    std::error_code ignored;
    return std::filesystem::absolute(storePath, ignored).lexically_normal();
}

// One name per store file, the same in every process that opens it.
std::string nameFor(const std::string& path) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : path) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    char name[40];
    std::snprintf(name, sizeof name, "/%s%016llx", namePrefix.data(),
                  static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

struct StoreJournal::Header {
    std::uint64_t magic;
    std::uint32_t version;
    std::uint32_t areaSize;
    std::atomic<std::uint32_t> active;
    std::atomic<std::uint32_t> used[2];
    std::uint32_t pathLength;
    char path[headerSize - 40];
};

StoreJournal::Header& StoreJournal::header() const {
    static_assert(sizeof(Header) <= headerSize);
    // Shared with the next process, so the counters must work without a lock.
    static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
    return *static_cast<Header*>(memory_);
}

namespace {

// Opens the journal and takes its lock, or gives -1 when another running game has it. Another
// game's look for orphans holds a lock for a moment, and may remove the journal meanwhile: the
// lock is tried for a while, and a journal removed under it is opened anew.
int ownJournal(const std::string& name) {
    for (int attempt = 0; attempt < ownAttempts; ++attempt) {
        const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            return -1;
        }
        struct stat info {};
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) {
            return fd;
        }
        close(fd);
        std::this_thread::sleep_for(ownRetry);
    }
    return -1;
}

} // namespace

std::string StoreJournal::sharedMemoryName(const std::filesystem::path& storePath) {
    return nameFor(storeKey(storePath)).substr(1);
}

std::unique_ptr<StoreJournal> StoreJournal::open(const std::filesystem::path& storePath) {
    const std::string key = storeKey(storePath);
    std::string name = nameFor(key);
    const int fd = ownJournal(name);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 ||
        (static_cast<std::size_t>(info.st_size) != totalSize &&
         (ftruncate(fd, 0) != 0 || ftruncate(fd, static_cast<off_t>(totalSize)) != 0))) {
        close(fd);
        return nullptr;
    }
    void* memory = mmap(nullptr, totalSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    // Every page is touched now, so that no append ever waits for memory to be found.
    auto* bytes = static_cast<volatile unsigned char*>(memory);
    for (std::size_t at = 0; at < totalSize; at += 4096) {
        bytes[at] = bytes[at];
    }
    std::unique_ptr<StoreJournal> journal(new StoreJournal(std::move(name), fd, memory));
    Header& h = journal->header();
    const bool sound = h.magic == journalMagic && h.version == journalVersion &&
                       h.areaSize == areaSize && h.active.load() <= 1 &&
                       h.used[0].load() <= areaSize && h.used[1].load() <= areaSize;
    if (!sound) {
        h.magic = 0;
        h.used[0].store(0);
        h.used[1].store(0);
        h.active.store(0);
        h.version = journalVersion;
        h.areaSize = areaSize;
        h.magic = journalMagic;
    }
    h.pathLength = static_cast<std::uint32_t>(std::min(key.size(), sizeof h.path));
    std::memcpy(h.path, key.data(), h.pathLength);
    removeOrphans(journal->name_);
    return journal;
}

void StoreJournal::removeOrphans(const std::string& own) {
    DIR* folder = opendir(sharedMemoryFolder);
    if (folder == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string name = std::string("/") + entry->d_name;
        if (std::string_view(entry->d_name).substr(0, namePrefix.size()) != namePrefix ||
            name == own) {
            continue;
        }
        const int fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // A journal whose game still runs is locked.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &info) == 0) {
            bool orphan = static_cast<std::size_t>(info.st_size) != totalSize;
            if (!orphan) {
                void* memory = mmap(nullptr, headerSize, PROT_READ, MAP_SHARED, fd, 0);
                if (memory != MAP_FAILED) {
                    const auto& h = *static_cast<const Header*>(memory);
                    const auto age = std::chrono::system_clock::now() -
                                     std::chrono::system_clock::from_time_t(info.st_mtime);
                    std::error_code ignored;
                    orphan =
                        h.magic != journalMagic ||
                        (h.pathLength <= sizeof h.path && age > orphanAge &&
                         !std::filesystem::exists(
                             std::filesystem::path(std::string(h.path, h.pathLength)).parent_path(),
                             ignored));
                    munmap(memory, headerSize);
                }
            }
            if (orphan) {
                shm_unlink(name.c_str());
            }
        }
        close(fd);
    }
    closedir(folder);
}

StoreJournal::StoreJournal(std::string name, int fd, void* memory)
    : name_(std::move(name)), fd_(fd), memory_(memory) {}

StoreJournal::~StoreJournal() {
    munmap(memory_, totalSize);
    close(fd_);
}

std::byte* StoreJournal::area(std::uint32_t which) const {
    return static_cast<std::byte*>(memory_) + headerSize + std::size_t{which} * areaSize;
}

std::vector<StoreJournal::Entry> StoreJournal::entries() const {
    const std::uint32_t active = header().active.load(std::memory_order_acquire);
    const std::uint32_t used = header().used[active].load(std::memory_order_acquire);
    const std::byte* records = area(active);
    std::vector<Entry> entries;
    for (std::uint32_t at = 0; at + sizeof(RecordHead) <= used;) {
        RecordHead head{};
        std::memcpy(&head, records + at, sizeof head);
        if (head.keyLength > used - at - sizeof head || head.type > 1) {
            break;
        }
        std::string key(reinterpret_cast<const char*>(records + at + sizeof head), head.keyLength);
        const Value value = head.type == 0 ? Value(std::bit_cast<int>(head.bits))
                                           : Value(std::bit_cast<float>(head.bits));
        entries.emplace_back(std::move(key), value);
        at += recordSize(head.keyLength);
    }
    return entries;
}

bool StoreJournal::put(std::byte* records, std::uint32_t& used, std::string_view key, Value value) {
    const std::size_t size = recordSize(key.size());
    if (key.size() > areaSize || used + size > areaSize) {
        return false;
    }
    RecordHead head{static_cast<std::uint32_t>(key.size()), 0, 0};
    if (const int* i = std::get_if<int>(&value)) {
        head.bits = std::bit_cast<std::uint32_t>(*i);
    } else {
        head.type = 1;
        head.bits = std::bit_cast<std::uint32_t>(std::get<float>(value));
    }
    std::memcpy(records + used, &head, sizeof head);
    std::memcpy(records + used + sizeof head, key.data(), key.size());
    used += static_cast<std::uint32_t>(size);
    return true;
}

bool StoreJournal::append(std::string_view key, Value value) {
    Header& h = header();
    const std::uint32_t active = h.active.load(std::memory_order_relaxed);
    std::uint32_t used = h.used[active].load(std::memory_order_relaxed);
    if (!put(area(active), used, key, value)) {
        return false;
    }
    // The record counts only once it is whole.
    h.used[active].store(used, std::memory_order_release);
    return true;
}

bool StoreJournal::rewrite(const std::vector<Entry>& live) {
    Header& h = header();
    const std::uint32_t other = 1 - h.active.load(std::memory_order_relaxed);
    std::uint32_t used = 0;
    for (const auto& [key, value] : live) {
        if (!put(area(other), used, key, value)) {
            return false;
        }
    }
    h.used[other].store(used, std::memory_order_release);
    h.active.store(other, std::memory_order_release);
    return true;
}

void StoreJournal::clear() {
    Header& h = header();
    h.used[h.active.load(std::memory_order_relaxed)].store(0, std::memory_order_release);
}

void StoreJournal::discard() {
    shm_unlink(name_.c_str());
}

} // namespace brawn
