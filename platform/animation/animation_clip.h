#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brawn {

class SceneObject;

// A named animation a ClipPlayer plays on its object: a length, whether it loops, a sampler
// that writes the object (and its children) at a normalized time from 0 to 1, and events that
// call back into the scene when playback passes their time (a coin's clink, a burst of dust).
// Clips are assets, shared by std::shared_ptr<const AnimationClip>.
class AnimationClip {
public:
    using Sampler = std::function<void(SceneObject& object, float normalizedTime)>;
    using EventHandler = std::function<void(SceneObject& object)>;

    struct Event {
        float time; // seconds from the start of the clip
        EventHandler handler;
    };

    // A length of 0 seconds or less raises std::invalid_argument.
    AnimationClip(std::string name, float length, bool loop = false, Sampler sampler = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // A time outside 0 .. length, or an empty handler, raises std::invalid_argument. On a looping
    // clip an event at the very end fires as the next cycle begins.
    AnimationClip& addEvent(float time, EventHandler handler);
    // Sorted by time.
    const std::vector<Event>& events() const { return events_; }

    // Writes the clip's moment onto the object; a clip without a sampler writes nothing.
    void sample(SceneObject& object, float normalizedTime) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    Sampler sampler_;
    std::vector<Event> events_;
};

} // namespace brawn
