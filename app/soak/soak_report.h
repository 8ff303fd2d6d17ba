#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/runner/autoplay.h"

namespace brawn::app {

// What a soak saw, interval by interval: the memory held, what the bot got done and every
// distinct error, and the verdict on the whole run (flat memory, steady progress, no error).
class SoakReport {
public:
    struct Interval {
        double virtualHours = 0;
        double realSeconds = 0;
        double residentMiB = 0;
        int level = 0;
        // What the bot got done in this interval alone.
        Autoplay::Progress done;
        int errors = 0;
    };

    // Memory may grow by this much over the second half of the run and still count as flat:
    // allocator and sanitizer pools fill in the first hours and then wander by a few MiB, while
    // a leak of the frame loop grows by hundreds.
    static constexpr double flatGrowthMiB = 16.0;

    void addInterval(Interval interval) { intervals_.push_back(interval); }
    // An error line; the first of each distinct text is shown at once.
    void noteError(double virtualSeconds, const std::string& text, std::ostream& out);
    // The bot went without progress for too long; each stretch is shown and counted.
    void noteStall(double virtualSeconds, std::ostream& out);

    static void printHeader(std::ostream& out);
    static void printInterval(const Interval& interval, std::ostream& out);
    // The summary and the verdict; true when memory stayed flat, every interval made progress
    // and nothing went wrong.
    bool printSummary(std::ostream& out) const;

private:
    std::vector<Interval> intervals_;
    std::map<std::string, int> errors_;
    int stalls_ = 0;
};

} // namespace brawn::app
