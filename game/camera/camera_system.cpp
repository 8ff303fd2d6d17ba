/*
 * Steers the camera and the fighter through flags that onFrame() reads: a button raises them, each
 * step runs until it arrives, and arrival lowers them. A camera move comes before a walk, so
 * TattooBtn() and FightBtn() can raise both at once and the walk waits for the camera. Both walks
 * share nextWayPoint and end by starting a sequence. In the tattoo area the first frame raises the
 * signals itself, which leads through CheckTattoo() to nextBtn() and back to training.
 */
#include "game/camera/camera_system.h"

#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/tutorial.h"
#include "game/tattoo/change_tatoo.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

namespace {
// Closer than this, the camera has reached its anchor and the fighter its way-point.
constexpr float arrivalDistance = 0.1f;
// The interpolation factor of every turn, per second.
constexpr float turnRate = 10.0f;
// Where a plain camera move looks: above the fighter's feet.
constexpr Vec3 lookAboveFighter{0, 3, 0};
// How long the tattoo area shows the fighter off before going back to training, and how long
// it still waits after the player closes the preview's close look.
constexpr double showOffSeconds = 3.5;
constexpr double afterPreviewSeconds = 1.5;

// Strictly less: at exactly 0.1 units the point does not yet count as reached.
bool within(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < arrivalDistance;
}
} // namespace

Quat CameraSystem::TattooViewRotation(bool frontOrBack) {
    // The two yaws are 180 degrees apart, so a toggle is a half turn.
    return math::fromEuler({0, frontOrBack ? -50.0f : -230.0f, 0});
}

void CameraSystem::onFirstFrame() {
    // The store holds 0 for true and 1 for false. With nothing stored the default 1 gives false,
    // the -230 degree view. This has to be read before SetUpPlayerPosNew(), which turns the
    // fighter by it.
    frontOrBack = prefs().getInt(keys::FrontOrBack, 1) == 0;
    if (isTatooLvl) {
        reachedTattoo = true;
        player->object().setActive(true);
        SetUpPlayerPosNew();
    }
    if (followersUi) {
        followersUi->setActive(false);
    }
}

void CameraSystem::onFrame() {
    if (changeCam) {
        ChangeCamera();
    } else if (goToTattoo) {
        MoveToTattooShop();
        // Comes after the walk's step, so the camera follows the fighter's position of this frame,
        // not the last one.
        FollowPlayer();
    } else if (goToFight) {
        MoveToFight();
        FollowPlayer();
    }
    // Read after the walks, so an arrival in this frame starts the turn in this frame.
    if (reachedTattoo) {
        reachedTattoo = false;
        rotatePlayer = true;
    }
    if (tattooApplied) {
        // The sequence lowers tattooApplied itself, ahead of its first wait.
        startSequence(CheckTattoo());
    }
    if (rotatePlayer) {
        RotatePlayerForTattoo();
    }
    watchPreview();
}

void CameraSystem::watchPreview() {
    if (tattooPreview && tattooPreview->isTatooCam) {
        previewSeenAt_ = engine().time().realtimeSinceStartup();
    }
}

bool CameraSystem::previewHoldsReturn() {
    // Looks at the preview afresh, so the answer does not depend on whether onFrame() has already
    // run in this frame. If the close look was last seen at 20.0 s, this holds at 21.4 s and lets
    // go at 21.5 s. A preview never seen leaves the start value of -1e9, far enough back not to
    // hold.
    watchPreview();
    return engine().time().realtimeSinceStartup() - previewSeenAt_ < afterPreviewSeconds;
}

void CameraSystem::advanceTutorial(int upToStep) {
    Tutorial* tutorial = Tutorial::instance.get();
    // Moves one step at most per call and not past upToStep + 1: with 3, a tutorial at 2 goes to
    // 3, one at 3 goes to 4, and one at 4 stays.
    if (tutorial && !tutorial->isComplete && tutorial->curTuto <= upToStep) {
        ++tutorial->curTuto;
        prefs().setInt(keys::Tutorial, tutorial->curTuto);
    }
}

void CameraSystem::beginCameraMove(Transform& anchor) {
    // Leaves forTattoo as it stands, so the move takes its speed and look-at point from whatever
    // that flag holds.
    nextCam = anchor;
    changeCam = true;
}

void CameraSystem::hideBars() {
    for (const Ref<PlayerScript>& fighter : UiManager::Instance->allPlayers) {
        if (fighter->isActiveAndEnabled()) {
            fighter->BarBg->setActive(false);
        }
    }
}

void CameraSystem::setPose(int value) {
    playerTrainAnim->setInteger("player", value);
}

void CameraSystem::TattooBtn() {
    advanceTutorial(3);
    // The walk begins only once the camera has reached followCam, because onFrame() serves
    // changeCam first.
    beginCameraMove(*followCam);
    goToTattoo = true;
    hideBars();
    // Only some characters have a head collider.
    if (headCollider) {
        headCollider->setActive(false);
    }
}

void CameraSystem::FightBtn() {
    advanceTutorial(2);
    UiManager::Instance->RestartGame();
    beginCameraMove(*followCam);
    goToFight = true;
    hideBars();
}

void CameraSystem::nextBtn() {
    // Raised before the restart, so it is already set when the restart runs.
    LevelManager::moveToTraining = true;
    UiManager::Instance->RestartGame();
}

void CameraSystem::FrontBackToggleBtn() {
    rotatePlayer = true;
    frontOrBack = !frontOrBack;
    prefs().setInt(keys::FrontOrBack, frontOrBack ? 0 : 1);
}

void CameraSystem::ChangeCamera() {
    Transform& camera = *mainCamera;
    const Vec3 destination = nextCam->position();
    // The training and muscle-up views keep their own turn: a move to either anchor turns
    // toward the anchor's rotation and ends in it, so each shot frames what it was made for
    // (training goes on in the view it began in; the muscles show whole).
    const bool toOwnView =
        (trainingCam && nextCam == trainingCam) || (muscleUpCam && nextCam == muscleUpCam);
    if (within(camera.position(), destination)) {
        if (toOwnView) {
            // The easing below need not have finished by the time the position arrives, so the
            // last bit of the turn is made here. Other moves keep the rotation they have reached.
            camera.setRotation(nextCam->rotation());
        }
        changeCam = false;
        nextCam.reset();
        forTattoo = false;
        return;
    }
    const float dt = engine().time().deltaTime();
    // At moveSpeed 20 and a frame of 0.02 s the step is 0.4 units, or 0.2 for a tattoo move.
    const float step = forTattoo ? moveSpeed * 0.5f * dt : moveSpeed * dt;
    const Vec3 lookAt =
        forTattoo ? destination - printTattooOffset : player->position() + lookAboveFighter;
    const Vec3 from = camera.position();
    camera.setPosition(math::moveTowards(from, destination, step));
    const Quat aim = toOwnView ? nextCam->rotation() : math::lookRotation(lookAt - from);
    // A frame of 0.02 s closes 10 * 0.02 = 0.2 of the remaining turn, so the camera turns fast at
    // first and then settles.
    camera.setRotation(math::slerp(camera.rotation(), aim, turnRate * dt));
}

void CameraSystem::FollowPlayer() {
    const Vec3 fighter = player->position();
    // Set without easing, so the camera keeps a fixed offset from the fighter however it turns.
    mainCamera->setPosition(fighter + followOffset);
    mainCamera->lookAt(fighter + lookOffset);
}

// Passes one way-point per call at most. When it returns true nextWayPoint is past the end of the
// list, so the caller must not index with it and has to put it back to 0 for the next walk.
bool CameraSystem::passWayPoint(const std::vector<Ref<Transform>>& wayPoints) {
    const int count = static_cast<int>(wayPoints.size());
    // A walk without way-points is already at its end.
    if (nextWayPoint >= count) {
        return true;
    }
    if (within(player->position(), wayPoints[static_cast<std::size_t>(nextWayPoint)]->position())) {
        ++nextWayPoint;
    }
    return nextWayPoint >= count;
}

void CameraSystem::MoveToTattooShop() {
    if (passWayPoint(tattooWayPoints)) {
        // Lowered on arrival, so the sequence below is started once per walk.
        goToTattoo = false;
        reachedTattoo = true;
        nextWayPoint = 0;
        startSequence(GoForDrawTattoo());
        return;
    }
    setPose(2);
    const float dt = engine().time().deltaTime();
    Transform& fighter = *player;
    const Vec3 target = tattooWayPoints[static_cast<std::size_t>(nextWayPoint)]->position();
    // Eases into each new direction, while the walk to the fight turns at once.
    fighter.setRotation(math::slerp(
        fighter.rotation(), math::lookRotation(target - fighter.position()), turnRate * dt));
    fighter.setPosition(math::moveTowards(fighter.position(), target, moveSpeed * dt));
}

void CameraSystem::MoveToFight() {
    if (passWayPoint(FightWayPoints)) {
        goToFight = false;
        setPose(0);
        nextWayPoint = 0;
        startSequence(NextFightLevel());
        return;
    }
    // Pose 3 is for the stretch toward the fourth way-point, index 3; the other stretches use pose
    // 2.
    setPose(nextWayPoint == 3 ? 3 : 2);
    Transform& fighter = *player;
    const Vec3 target = FightWayPoints[static_cast<std::size_t>(nextWayPoint)]->position();
    fighter.setRotation(math::lookRotation(target - fighter.position()));
    fighter.setPosition(
        math::moveTowards(fighter.position(), target, moveSpeed * engine().time().deltaTime()));
}

void CameraSystem::RotatePlayerForTattoo() {
    const Quat target = TattooViewRotation(frontOrBack);
    Transform& fighter = *player;
    fighter.setRotation(
        math::slerp(fighter.rotation(), target, turnRate * engine().time().deltaTime()));
    if (dummyPlayerForTattoo) {
        // The posed copy takes the same rotation at every step, so the two stay aligned during the
        // turn.
        dummyPlayerForTattoo->transform().setRotation(fighter.rotation());
    }
    // Signed on purpose: a turn that starts below the target's y ends at once.
    if (fighter.rotation().y - target.y < 0.01f) {
        rotatePlayer = false;
    }
}

void CameraSystem::SetUpPlayerPosNew() {
    tattooApplied = true;
    player->setRotation(TattooViewRotation(frontOrBack));
}

Sequence CameraSystem::GoForDrawTattoo() {
    co_await wait::realSeconds(0.1);
    // Needs a TattooLevelMain on this same object, as the result is used unchecked.
    getComponent<TattooLevelMain>()->drawCanvas->setActive(true);
    setPose(100);
    Transform& fighter = *player;
    if (dummyPlayerForTattoo) {
        dummyPlayerForTattoo->setActive(true);
        // The fighter takes over the copy's place and rotation; without a copy it stays where the
        // walk ended.
        fighter.setRotation(dummyPlayerForTattoo->transform().rotation());
        fighter.setPosition(dummyPlayerForTattoo->transform().position());
    }
}

Sequence CameraSystem::CheckTattoo() {
    reachedTattoo = false;
    tattooApplied = false;
    const int r = engine().random().range(1, 4);
    setPose(r == 3 ? 9 : 8);
    co_await wait::realSeconds(showOffSeconds);
    // The hold only adds time if the close look ended late. Closed 3.0 s into the show-off, it
    // delays the return from 3.5 s to 4.5 s; closed at 1.0 s, it adds nothing.
    while (previewHoldsReturn()) {
        co_await wait::nextFrame();
    }
    nextBtn();
}

Sequence CameraSystem::NextFightLevel() {
    co_await wait::realSeconds(0);
    // Both are lowered before the restart, so a moveToTraining raised by an earlier nextBtn() is
    // not still set when it runs.
    LevelManager::moveToTraining = false;
    LevelManager::moveToTattoo = false;
    UiManager::Instance->RestartGame();
}

} // namespace brawn
