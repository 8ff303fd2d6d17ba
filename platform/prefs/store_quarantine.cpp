/*
 * Renames a store file and its side files to a fresh name in the same folder, built from the UTC
 * second and a counter. A candidate name is tested with all three suffixes before anything is
 * moved, so the files land together on one unused base name and still match each other there.
 */
#include "platform/prefs/store_quarantine.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

namespace brawn {

namespace {

constexpr std::array<const char*, 3> suffixes{"", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.native() + suffix);
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

bool anyExists(const std::filesystem::path& file) {
    for (const char* suffix : suffixes) {
        std::error_code ignored;
        if (std::filesystem::exists(withSuffix(file, suffix), ignored)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::filesystem::path quarantineStoreFile(const std::filesystem::path& file) {
    const std::string base = file.native() + ".corrupt-" + utcStamp() + "-";
    std::filesystem::path target;
    // `target` starts empty, so the body runs at least once. A second quarantine within the same
    // second finds "-1" taken and gets "-2".
    for (int n = 1; target.empty() || anyExists(target); ++n) {
        target = base + std::to_string(n);
    }
    for (const char* suffix : suffixes) {
        const auto from = withSuffix(file, suffix);
        std::error_code error;
        // A side file need not exist, so a missing one is passed over.
        if (!std::filesystem::exists(from, error)) {
            continue;
        }
        std::filesystem::rename(from, withSuffix(target, suffix), error);
        if (error) {
            throw std::runtime_error("cannot move the damaged preference store " + from.string() +
                                     " aside: " + error.message());
        }
    }
    return target;
}

} // namespace brawn
