#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/float_tween.h"
#include "platform/tween/text_tween.h"

namespace brawn {

class ErrorReporter;
class Random;

// Identifies a started tween; 0 is never a tween.
using TweenId = std::uint64_t;

// Runs every tween of the game. The frame loop advances them by the frame's game time, and
// their callbacks run on the main loop inside update(), in the order the tweens started. A
// tween started from a callback first advances on the next update. A callback that throws
// ends its own tween only: the failure goes to the error reporter and the others go on.
class TweenSystem {
public:
    // Scrambled digits come from `random`; both must outlive this system.
    TweenSystem(Random& random, ErrorReporter& errors);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    TweenId startFloat(FloatTween tween);
    TweenId startText(TextTween tween);
    // Stops the tween without its completion callback; an ended or unknown id is ignored.
    void kill(TweenId id);
    // Started, and neither completed nor killed.
    bool isActive(TweenId id) const;
    // Stops every tween without completion callbacks (a scene reload, a fresh level).
    void killAll();
    int activeCount() const { return activeCount_; }

    // Storage set aside up front. Going past it is allowed and warned about once.
    void setCapacity(int tweens, int sequences);
    int tweenCapacity() const { return tweenCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }

    void update(float gameDeltaTime);

private:
    struct Entry {
        TweenId id;
        FloatTween tween;
        float elapsed = 0.0f;
        bool active = true;
    };

    Entry* find(TweenId id) const;
    void advance(Entry& entry, float deltaTime);
    void end(Entry& entry);
    void removeEnded();
    Random& random_;
    ErrorReporter& errors_;
    // Entries stay put while their callbacks run, even when a callback starts another tween.
    std::vector<std::unique_ptr<Entry>> entries_;
    TweenId nextId_ = 1;
    int activeCount_ = 0;
    int tweenCapacity_ = 500;
    int sequenceCapacity_ = 50;
    bool capacityWarned_ = false;
    bool updating_ = false;
};

} // namespace brawn
