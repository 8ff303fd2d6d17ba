/*
 * Builds the tutorial's pointing hand and the play screen's two hand hints. The tutorial hand and
 * the idle hint share one build: a small holder at the wanted place, the hand picture as its
 * child, and a looping clip that moves only the picture. The finished objects are then handed to
 * the game components through their fields.
 */
#include "content/screens/tutorial_hints.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/screens/hand_tut_wait.h"
#include "game/screens/hand_tuton_click.h"
#include "game/screens/tutorial.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Vec2 handSize{150, 200};

// A hand whose fingertip is at the object's place.
UiRect fingertipAt(Vec2 position) {
    UiRect rect = UiRect::at({0.5f, 0.5f}, position, handSize);
    rect.pivot = handFingertip;
    return rect;
}

// The hand taps at its place: the picture (first child) dips and comes back every 0.9 s.
std::shared_ptr<const AnimationClip> tapClip() {
    return std::make_shared<AnimationClip>("Tap", 0.9f, true, [](SceneObject& object, float t) {
        // At t = 0.5 the sine is 1 and the picture sits 22 below its place; at whole values of t
        // it is back at zero.
        const float dip = 22 * std::abs(std::sin(t * std::numbers::pi_v<float>));
        object.child(0).transform().setLocalPosition({0, -dip, 0});
    });
}

// An object at `position` holding a tapping hand with its fingertip there.
SceneObject& tappingHand(Scene& scene, const std::string& name, SceneObject& parent,
                         Vec2 position) {
    SceneObject& holder =
        makePanel(scene, name, parent, UiRect::at({0.5f, 0.5f}, position, {10, 10}));
    // Made before anything else in the holder, because the clip moves child 0.
    passOver(
        makePicture(scene, name + "Picture", holder, fingertipAt({0, 0}), handSprite()).object());
    ClipPlayer& clip = holder.addComponent<ClipPlayer>();
    clip.addClip(tapClip());
    clip.setPlayAutomatically(true);
    return holder;
}

} // namespace

void buildTutorial(Scene& scene, SceneObject& trainingUi, const std::vector<SceneObject*>& steps) {
    Tutorial& tutorial = scene.createObject("Tutorial").addComponent<Tutorial>();
    tutorial.tutoHand = tappingHand(scene, "TutorialHand", trainingUi, {0, 0});
    for (SceneObject* step : steps) {
        tutorial.tutorialobjs.emplace_back(step);
    }
}

void buildHandHints(Scene& scene, SceneObject& playCanvas) {
    HandTutonClick& finger = playCanvas.addComponent<HandTutonClick>();
    // This hand has no holder and no clip, so nothing here makes it tap.
    finger.hand =
        makePicture(scene, "FingerHand", playCanvas, fingertipAt({0, 0}), handSprite()).object();
    passOver(*finger.hand);

    HandTutWait& idle = playCanvas.addComponent<HandTutWait>();
    SceneObject& hint = tappingHand(scene, "IdleHint", playCanvas, {0, -120});
    // Added after the picture, so it is a later child and stays still while the hand dips.
    outline(makeText(scene, "IdleHintText", hint, UiRect::at({0.5f, 0.5f}, {0, 110}, {700, 110}),
                     "TAP!", 90, gold));
    idle.hand = hint;
}

} // namespace brawn::content
