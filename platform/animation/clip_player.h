#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/component.h"

namespace brawn {

// Plays one AnimationClip at a time on its object: the hit of a target, a flying coin, a text
// that pops in. The animation system advances the playing clip by the game frame time after
// the tweens; a clip that does not loop stops once its length has passed, leaving its last
// pose. Playing restarts the clip from its beginning. Deactivating the player (or its object)
// stops the clip, so a hidden player never reports a clip that cannot finish.
class ClipPlayer final : public Component {
public:
    using ClipPtr = std::shared_ptr<const AnimationClip>;

    ClipPlayer() = default;

    // The first clip added becomes the default clip; a clip named like one held replaces it.
    void addClip(ClipPtr clip);
    // Null when the player holds no clip of that name.
    ClipPtr clip(std::string_view name) const;
    const std::vector<ClipPtr>& clips() const { return clips_; }
    const ClipPtr& defaultClip() const { return default_; }
    // An unknown name is logged and leaves the default as it is.
    void setDefaultClip(std::string_view name);
    // Plays the default clip each time the player is activated.
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool play) { playAutomatically_ = play; }

    // Both return false, and nothing plays, when there is no such clip (an unknown name is
    // logged) or the player is not active and enabled.
    bool play();
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const;
    // Seconds into the current cycle of the playing clip; 0 when none plays.
    float time() const { return playing_ ? seconds_ : 0.0f; }

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class AnimationSystem;

    void advance(float dt);
    bool start(ClipPtr clip);
    // Fires the events of [from, to), or of [from, to] with `throughEnd`; false when a handler
    // stopped or restarted playback.
    bool fireEvents(const AnimationClip& clip, float from, float to, bool throughEnd);

    std::vector<ClipPtr> clips_;
    ClipPtr default_;
    ClipPtr playing_;
    float seconds_ = 0.0f;
    std::uint64_t run_ = 0; // changes with every start and stop
    bool playAutomatically_ = false;
};

} // namespace brawn
