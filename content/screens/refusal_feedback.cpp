/*
 * Gives a button a shake and a sound for refused taps. The listener added to the button calls
 * refuse(), which plays the scene's shared sound and starts a sequence that moves the element a
 * little each frame. The resting position and the running sequence's id are kept together, so a
 * new tap or a deactivation can end a shake halfway and put the element back.
 */
#include "content/screens/refusal_feedback.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "content/audio/sound_bank.h"
#include "game/services/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/sequence/sequence.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace brawn::content {

namespace {

constexpr double shakeSeconds = 0.32;
constexpr float shakeReach = 16;
constexpr float shakeSwings = 4;

// Shakes its element sideways about where it rests, and buzzes.
class RefusalShake final : public Component {
public:
    Ref<AudioSource> sound;

    void refuse() {
        if (AudioManager::Instance) {
            AudioManager::Instance->PlayTrivialSounds(sound.get());
        }
        // Must come before the position is read: on a second tap mid-shake the element is off
        // centre, and that offset would be stored as its rest and add up over quick taps.
        settle();
        rest_ = object().getComponent<RectTransform>()->anchoredPosition();
        shaking_ = startSequence(shake());
    }

protected:
    void onDeactivated() override { settle(); }

private:
    Sequence shake() {
        const Time& time = engine().time();
        const double start = time.realtimeSinceStartup();
        RectTransform& rect = *object().getComponent<RectTransform>();
        for (;;) {
            const auto t = static_cast<float>((time.realtimeSinceStartup() - start) / shakeSeconds);
            if (t >= 1) {
                break;
            }
            const float swing = std::sin(t * shakeSwings * 2 * std::numbers::pi_v<float>);
            // The swing shrinks to nothing as t nears 1. At t = 1/16, 0.02 seconds in, the sine is
            // 1 and the offset is 16 * 15/16 = 15 pixels.
            rect.setAnchoredPosition(rest_ + Vec2{shakeReach * swing * (1 - t), 0});
            co_await wait::nextFrame();
        }
        rect.setAnchoredPosition(rest_);
        // Clearing the id marks rest_ as stale, so a later settle() does not move the element back
        // to an old position.
        shaking_.reset();
    }

    // Back to rest, should a shake be under way.
    void settle() {
        if (shaking_) {
            stopSequence(*shaking_);
            shaking_.reset();
            object().getComponent<RectTransform>()->setAnchoredPosition(rest_);
        }
    }

    // Meaningful only while shaking_ holds an id.
    Vec2 rest_{0};
    std::optional<SequenceId> shaking_;
};

// One buzz for every refusing control of the scene.
AudioSource& refusalSound(Scene& scene) {
    constexpr const char* name = "RefusedTap";
    // The source is found by name, so the first button creates it and later ones share it.
    if (SceneObject* found = scene.findAny(name)) {
        return *found->getComponent<AudioSource>();
    }
    AudioSource& sound = scene.createObject(name, scene.findAny("Sounds"))
                             .addComponent<AudioSource>(SoundBank::get().refused);
    sound.setVolume(0.7f);
    return sound;
}

} // namespace

void answerRefusedTaps(Button& button) {
    RefusalShake& shake = button.object().addComponent<RefusalShake>();
    shake.sound = refusalSound(button.object().scene());
    Ref<RefusalShake> ref(shake);
    button.onRefused.addListener([ref] {
        if (ref) {
            ref->refuse();
        }
    });
}

} // namespace brawn::content
