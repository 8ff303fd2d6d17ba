#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brawn::app {

// How a bot player taps in a fight: without a pause, or in bursts that empty the stamina tank
// and then wait for it to fill again, at a steady rate that a person keeps only roughly.
struct TapStyle {
    enum class Kind { Continuous, Bursts };
    Kind kind = Kind::Bursts;
    int tapsPerSecond = 8;

    // "bursts 8/s", "continuous 12/s".
    std::string name() const;
    // A short name for files and job lines: "b8", "c12".
    std::string code() const;
    // The style of a code; nothing for anything else.
    static std::optional<TapStyle> fromCode(const std::string& code);

    friend bool operator==(const TapStyle&, const TapStyle&) = default;
};

// Continuous tapping and bursts at 3, 5, 8 and 12 taps a second.
std::vector<TapStyle> allTapStyles();

// The player the curve is tuned for: bursts at 8 taps a second.
inline constexpr TapStyle referenceStyle{TapStyle::Kind::Bursts, 8};

} // namespace brawn::app
