/*
 * Gives a tap style a name to read and a short code that can be parsed back, and lists the eight
 * styles a study plays. The order of that list matters, since results are stored by index into it.
 */
#include "app/balance/tap_style.h"

#include <string_view>

#include "app/runner/number_text.h"

namespace brawn::app {

std::string TapStyle::name() const {
    return std::string(kind == Kind::Bursts ? "bursts " : "continuous ") +
           std::to_string(tapsPerSecond) + "/s";
}

std::string TapStyle::code() const {
    return (kind == Kind::Bursts ? "b" : "c") + std::to_string(tapsPerSecond);
}

std::optional<TapStyle> TapStyle::fromCode(const std::string& code) {
    if (code.size() < 2 || (code[0] != 'b' && code[0] != 'c')) {
        return std::nullopt;
    }
    int rate = 0;
    // "b8" gives bursts at 8, while "b0" and "c31" fall outside 1 to 30 and give nothing.
    if (!readNumber(std::string_view(code).substr(1), rate) || rate < 1 || rate > 30) {
        return std::nullopt;
    }
    return TapStyle{code[0] == 'b' ? Kind::Bursts : Kind::Continuous, rate};
}

std::vector<TapStyle> allTapStyles() {
    std::vector<TapStyle> styles;
    for (const TapStyle::Kind kind : {TapStyle::Kind::Continuous, TapStyle::Kind::Bursts}) {
        for (const int rate : {3, 5, 8, 12}) {
            styles.push_back({kind, rate});
        }
    }
    return styles;
}

} // namespace brawn::app
