#pragma once

#include <string>
#include <vector>

#include "platform/audio/command_mixer.h"
#include "platform/core/recent_history.h"
#include "platform/core/ref.h"

namespace brawn {

// Keeps the calls it gets, in order (the newest of a long run), so tests can check what would
// have been heard.
class RecordingMixer final : public CommandMixer {
public:
    enum class Kind { Start, OneShot, Stop, Change, Pause };

    struct Call {
        Kind kind;
        Ref<const AudioSource> source; // absent for Pause, or once the source is gone
        std::string sourceName;
        std::string clipName; // empty for Stop, Change and Pause
        bool loop = false;
        float volume = 0;
        bool paused = false; // Pause only
    };

    void setPaused(bool paused) override;

    const std::vector<Call>& calls() const { return calls_.entries(); }
    // Among the calls kept.
    int count(Kind kind) const;
    bool paused() const { return paused_; }
    void clear() { calls_.clear(); }

private:
    void take(MixerCommand command) override;

    RecentHistory<Call> calls_;
    bool paused_ = false;
};

} // namespace brawn
