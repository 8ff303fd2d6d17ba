#include "platform/time/step_clock.h"

#include <algorithm>

namespace brawn {

namespace {
// Readings are sums of frame times; a step due within this much of a reading counts as due.
// More than the sequence scheduler's slack, so a wait that ends always finds its step due.
constexpr double dueSlack = 1e-6;
} // namespace

bool StepClock::tick(double now) {
    if (!(interval_ > 0)) {
        if (now == takenAt_) {
            return false;
        }
        takenAt_ = now;
        return true;
    }
    // Steps that fell due longer ago than the catch-up are dropped.
    last_ = std::max(last_, now - maxCatchUp - interval_);
    const double due = last_ + interval_;
    if (now + dueSlack < due) {
        return false;
    }
    last_ = due;
    return true;
}

double StepClock::untilNext(double now) const {
    if (!(interval_ > 0)) {
        return 0;
    }
    return std::max(0.0, last_ + interval_ - now);
}

} // namespace brawn
