/*
 * Copies the fighter's score each frame, turns the girl's body by it and moves her face on a
 * separate real-time clock. The score picks either showFace, which builds one expression up, or
 * relax, which fades whatever is on the mesh. Both work on the same strengths: at most one of the
 * three is above zero, and ptLast carries the latest one over into the fade.
 */
#include "game/fight/girl.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

namespace {

// Shapes that are not listed stay at 0, so showing one face also clears the shapes of another.
constexpr std::array<float, Girl::faceShapeCount>
target(std::initializer_list<std::pair<int, float>> shapes) {
    std::array<float, Girl::faceShapeCount> weights{};
    for (const auto& [shape, weight] : shapes) {
        weights[static_cast<std::size_t>(shape)] = weight;
    }
    return weights;
}

constexpr auto angryFace =
    target({{1, 45}, {3, 40}, {7, 65}, {8, 50}, {12, 72}, {14, 100}, {15, 24}, {20, 100}});
constexpr auto sadFace = target({{1, 15}, {3, 15}, {5, 30}, {9, 100}, {12, 50}, {17, 51}});
constexpr auto happyFace = target({{8, 100}, {11, 25}, {12, 70}, {14, 15}, {17, 20}});

// She leans in further while the fight is close.
constexpr Vec3 closeLean{-5, 90, 0};
constexpr Vec3 openLean{-2, 90, 0};

constexpr double faceStepInterval = 1.0 / 60;

} // namespace

void Girl::onFirstFrame() {
    playerMain = getComponent<PlayerScript>();
    point = playerMain->point;
    // A step is due at once, so the first frame shows the face as every later one does.
    faceSteps_ =
        StepClock(engine().time().realtimeSinceStartup() - faceStepInterval, faceStepInterval);
    if (boobsAnim) {
        boobsAnim->setEnabled(false);
    }
}

void Girl::onFrame() {
    runBoobsAnim();
    point = playerMain->point;
    turn();
    // A slow frame can owe several steps: at 30 frames a second about two fall due per frame.
    while (faceSteps_.tick(engine().time().realtimeSinceStartup())) {
        changeFace();
    }
}

void Girl::runBoobsAnim() {
    if (!boobsAnim) {
        return;
    }
    if (UiManager::Instance->StateOfGame() == GameState::Play) {
        boobsAnim->setEnabled(!boobsAnim->isActiveAndEnabled());
    } else {
        boobsAnim->setEnabled(false);
    }
}

void Girl::turn() {
    const bool close = point >= 20 && point <= 80;
    const Quat aim = math::fromEuler(close ? closeLean : openLean);
    Transform& body = girl->transform();
    // Each frame covers a share of the remaining angle, about 3% at 60 frames a second, so the
    // turn slows as it nears the aim.
    body.setRotation(math::slerp(body.rotation(), aim, engine().time().deltaTime() * 2.0f));
}

void Girl::changeFace() {
    if (point >= 76) {
        showFace(ptAngry, angryFace);
    } else if (point >= 55 && point <= 64) {
        showFace(ptSad, sadFace);
    } else if (point <= 39) {
        showFace(ptHappy, happyFace);
    } else {
        // Scores from 40 to 54 and from 65 to 75 end up here.
        relax();
    }
}

void Girl::showFace(float& strength, const FaceTargets& targets) {
    // `strength` refers to one of the three fields cleared below, so its new value has to be
    // worked out first. At ChangeSpeed 5 a step adds 0.2, and a full face takes 500 steps.
    const float shown = std::min(strength + 1.0f / ChangeSpeed, 100.0f);
    ptAngry = ptSad = ptHappy = 0.0f;
    strength = shown;
    ptLast = shown;
    for (int shape = 0; shape < faceShapeCount; ++shape) {
        girlFaceBlendshape->setBlendShapeWeight(shape, targets[static_cast<std::size_t>(shape)] *
                                                           shown / 100.0f);
    }
}

void Girl::relax() {
    ptAngry = ptSad = ptHappy = 0.0f;
    // The factor is applied to the weight already on the mesh, so the fade compounds: at ptLast 50
    // the next step uses 49.9 and turns a weight of 22.5 into about 11.2.
    ptLast = std::max(ptLast - 1.0f / (2.0f * ChangeSpeed), 0.0f);
    for (int shape = 0; shape < faceShapeCount; ++shape) {
        girlFaceBlendshape->setBlendShapeWeight(shape, girlFaceBlendshape->blendShapeWeight(shape) *
                                                           ptLast / 100.0f);
    }
}

} // namespace brawn
