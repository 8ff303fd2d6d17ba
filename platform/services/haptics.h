#pragma once

#include <string>
#include <vector>

#include "platform/core/recent_history.h"

namespace brawn {

// The vibration motor: timed vibrations, the short "pop" and "peek" taps, cancel, and the
// device's standard vibration. Every call is reported to the trace; back-ends implement the
// hooks (a game controller's rumble, a recording for tests, or nothing).
class Haptics {
public:
    virtual ~Haptics() = default;

    void vibrate(int milliseconds);
    void pop();
    void peek();
    void cancel();
    void vibrateDevice();

protected:
    virtual void doVibrate(int /*milliseconds*/) {}
    virtual void doPop() {}
    virtual void doPeek() {}
    virtual void doCancel() {}
    virtual void doVibrateDevice() {}
};

// Keeps the calls (the newest of a long run), for tests and the headless runner.
class RecordingHaptics final : public Haptics {
public:
    struct Call {
        std::string kind; // "vibrate", "pop", "peek", "cancel" or "device"
        int milliseconds = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };
    const std::vector<Call>& calls() const { return calls_.entries(); }
    void clear() { calls_.clear(); }

protected:
    void doVibrate(int ms) override { calls_.add({"vibrate", ms}); }
    void doPop() override { calls_.add({"pop", 0}); }
    void doPeek() override { calls_.add({"peek", 0}); }
    void doCancel() override { calls_.add({"cancel", 0}); }
    void doVibrateDevice() override { calls_.add({"device", 0}); }

private:
    RecentHistory<Call> calls_;
};

} // namespace brawn
