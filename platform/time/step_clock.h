#pragma once

namespace brawn {

// Keeps a rate of whole steps on a clock that moves in frames. A step falls due every
// `interval` seconds after the start; a frame longer than the interval owes several steps and
// a shorter one may owe none, and what is left of an interval carries to the next frame, so
// the rate holds at any frame rate. Timed sequences wait for the next due step and then take
// every step that fell due; per-frame steps of a fixed size take theirs each frame.
//
// Steps that fell due more than `maxCatchUp` seconds ago are dropped, as the engine caps the
// frame time, so a long stall (a hitch, a window drag) never plays out as a burst of steps.
class StepClock {
public:
    static constexpr double maxCatchUp = 1.0 / 3.0;

    // `now` is the clock's reading at the start. An interval of 0 or less makes a step due at
    // every reading; an infinite one never.
    StepClock(double now, double interval) : last_(now), interval_(interval) {}

    // True while a step is due at `now`, counting that step off.
    bool tick(double now);
    // Seconds from `now` until the next step falls due; 0 when one is due already.
    double untilNext(double now) const;
    double interval() const { return interval_; }
    // Steps after the next due one are this far apart.
    void setInterval(double interval) { interval_ = interval; }

private:
    double last_;
    double interval_;
    // A reading left with no time owed, for intervals of 0 or less.
    double takenAt_ = -1.0;
};

} // namespace brawn
