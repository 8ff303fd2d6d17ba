#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace brawn::app {

// A progress bar for long work on the terminal: one line redrawn in place, with the share
// done, the count and the time left. Written to a stream that is not a terminal (a log file),
// it prints one plain line per tenth instead.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, bool terminal);

    // A new stage of `total` steps.
    void start(const std::string& label, std::size_t total);
    void advance(std::size_t steps = 1);
    // Ends the stage's line.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    void draw(bool force);

    std::ostream& out_;
    bool terminal_;
    std::string label_;
    std::size_t total_ = 0;
    std::size_t done_ = 0;
    int tenthsShown_ = -1;
    Clock::time_point started_;
    Clock::time_point drawn_;
};

} // namespace brawn::app
