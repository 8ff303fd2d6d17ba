/*
 * Makes the two text stamps of an event, a random id and the current UTC time, both at a fixed
 * width for present-day dates.
 */
#include "platform/services/analytics_event.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>

namespace brawn {

std::string newEventId() {
    // One generator per thread, seeded at the first call there, so calls need no lock.
    static thread_local std::mt19937_64 bits{[] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }()};
    std::array<std::uint64_t, 2> word{bits(), bits()};
    // Version 4, variant 1.
    word[0] = (word[0] & ~std::uint64_t{0xf000}) | 0x4000;
    // The top two bits become binary 10, so the 17th digit is 8, 9, a or b.
    word[1] = (word[1] & ~(std::uint64_t{3} << 62)) | (std::uint64_t{2} << 62);
    constexpr const char* hex = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        const std::uint64_t w = word[static_cast<std::size_t>(i / 16)];
        // Highest digit first: digit 0 of a word shifts by 60, digit 15 by 0.
        text += hex[(w >> (60 - 4 * (i % 16))) & 0xf];
        if (i == 7 || i == 11 || i == 15 || i == 19) {
            text += '-';
        }
    }
    return text;
}

std::string eventTimestampNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Adding 1000 keeps leading zeros: 7 ms gives "1007", then "007".
    return std::string(text, length) + "." + std::to_string(1000 + millis).substr(1) + "Z";
}

} // namespace brawn
