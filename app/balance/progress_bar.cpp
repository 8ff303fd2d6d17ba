/*
 * Counts the steps of a stage and shows them either as one line redrawn in place or as plain lines
 * for a log. start() has to come before advance(), since it sets the total and the moment from
 * which the time left is worked out.
 */
#include "app/balance/progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace brawn::app {

namespace {
constexpr int barWidth = 30;
// The terminal line is redrawn at most this often.
constexpr auto redraw = std::chrono::milliseconds(100);

std::string minutesAndSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest second: 89.6 becomes 90 and prints as 1:30.
    const auto whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
} // namespace

ProgressBar::ProgressBar(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

void ProgressBar::start(const std::string& label, std::size_t total) {
    label_ = label;
    total_ = total;
    done_ = 0;
    // No tenth equals -1, so a log gets its 0% line at once.
    tenthsShown_ = -1;
    started_ = Clock::now();
    draw(true);
}

void ProgressBar::advance(std::size_t steps) {
    // Surplus steps are cut off: a share above 1 would make the count of dots in the bar negative.
    done_ = std::min(total_, done_ + steps);
    draw(done_ == total_);
}

void ProgressBar::finish() {
    done_ = total_;
    draw(true);
    if (terminal_) {
        out_ << '\n';
    }
    out_.flush();
}

void ProgressBar::draw(bool force) {
    const double share =
        total_ == 0 ? 1.0 : static_cast<double>(done_) / static_cast<double>(total_);
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - started_).count();
    // Assumes a steady pace: 10 s for a quarter of the work gives 10 / 0.25 - 10 = 30 s.
    const std::string left = done_ == 0 ? "--:--" : minutesAndSeconds(elapsed / share - elapsed);
    const std::string counts = std::to_string(done_) + "/" + std::to_string(total_);
    if (!terminal_) {
        const int tenths = static_cast<int>(share * 10);
        if (tenths != tenthsShown_) {
            tenthsShown_ = tenths;
            out_ << label_ << ": " << tenths * 10 << "% (" << counts << ")\n";
        }
        return;
    }
    if (!force && now - drawn_ < redraw) {
        return;
    }
    drawn_ = now;
    const int filled = static_cast<int>(share * barWidth);
    out_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(barWidth - filled), '.') << "] "
         << static_cast<int>(share * 100) << "% " << counts << ", " << left << " left  "
         << std::flush;
}

} // namespace brawn::app
