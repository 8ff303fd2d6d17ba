#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/step_clock.h"

namespace brawn {

class Animator;
class PlayerScript;
class SceneObject;
class SkinnedMeshRenderer;

// The girl who watches the fighter: she leans in while the fight is close and her face follows
// the score, angry when the fighter is nearly winning, sad just past the middle, happy when
// the fighter is losing badly, and relaxing in between. Faces change by a step 60 times a
// real second (a step per frame at 60 frames a second), whatever the frame rate. Sits on the
// fighter's object.
class Girl : public Component {
public:
    static constexpr int faceShapeCount = 26;

    Ref<PlayerScript> playerMain;
    // The fighter's score, copied every frame.
    int point = 0;
    // Strengths of the three faces and of the last one shown, 0 to 100.
    float ptAngry = 0.0f;
    float ptSad = 0.0f;
    float ptHappy = 0.0f;
    float ptLast = 0.0f;
    // The body that turns with the score.
    Ref<SceneObject> girl;
    // Runs only during play.
    Ref<Animator> boobsAnim;
    // Needs faceShapeCount blend shapes.
    Ref<SkinnedMeshRenderer> girlFaceBlendshape;
    // A face gains 1 / ChangeSpeed strength per step and relaxes at half that.
    float ChangeSpeed = 5.0f;

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    using FaceTargets = std::array<float, faceShapeCount>;

    void runBoobsAnim();
    void turn();
    void changeFace();
    // Raises `strength`, shows `targets` at it, clears the other strengths.
    void showFace(float& strength, const FaceTargets& targets);
    void relax();

    StepClock faceSteps_{0, 0};
};

} // namespace brawn
