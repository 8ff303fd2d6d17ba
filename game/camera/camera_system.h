#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;
class ChangeTatoo;
class SceneObject;
class Transform;

// The mode camera: flies the main camera to a named anchor, walks the fighter along way-points
// to the tattoo shop (or toward the fight), turns and poses the fighter for the tattoo, and in
// the tattoo area shows the fighter off before sending the game back to training. It carries
// the buttons that leave training and the one that turns the fighter between its two tattoo
// views. It sits on the same object as the tattoo controller.
class CameraSystem : public Component {
public:
    // Settings, and the state other components write, in the scene's order.
    // This instance lives in the tattoo area.
    bool isTatooLvl = false;
    Ref<Transform> mainCamera;
    // The current fighter's body.
    Ref<Transform> player;
    // A posed copy of the fighter for the tattoo chair; the roster may have none.
    Ref<SceneObject> dummyPlayerForTattoo;
    // Camera position and look-at point relative to the fighter while it walks.
    Vec3 followOffset{0};
    Vec3 lookOffset{0};
    // Taken from the destination anchor to make the look-at point of a tattoo camera move.
    Vec3 printTattooOffset{0};
    Ref<Transform> followCam;
    // The training and muscle-up views: a move to either also takes the anchor's rotation.
    Ref<Transform> trainingCam;
    Ref<Transform> muscleUpCam;
    // A camera move to nextCam is under way; cleared with nextCam on arrival.
    bool changeCam = false;
    Ref<Transform> nextCam;
    // The move under way runs at half speed and looks at nextCam less printTattooOffset.
    bool forTattoo = false;
    bool goToTattoo = false;
    bool goToFight = false;
    // One-frame signal: the fighter has arrived for the tattoo.
    bool reachedTattoo = false;
    // One-frame signal: start the show-off.
    bool tattooApplied = false;
    // Units per second of the fighter's walk and of camera moves.
    float moveSpeed = 20;
    std::vector<Ref<Transform>> tattooWayPoints;
    std::vector<Ref<Transform>> FightWayPoints;
    // Shared by both walks, back to 0 at each arrival.
    int nextWayPoint = 0;
    // Which tattoo view the fighter turns to; read from the store before the first frame.
    bool frontOrBack = true;
    bool rotatePlayer = false;
    // Its integer "player" selects the fighter's pose.
    Ref<Animator> playerTrainAnim;
    Ref<SceneObject> headCollider;
    // Hidden before the first frame.
    Ref<SceneObject> followersUi;
    // The tattoo area's preview, if it has one: while its close look is on, and a moment after,
    // the show-off holds the return to training.
    Ref<ChangeTatoo> tattooPreview;

    // The fighter's rotation for a tattoo view: yaw -50 degrees for true, -230 for false.
    static Quat TattooViewRotation(bool frontOrBack);

    // Buttons.
    // Leaves training for the tattoo shop.
    void TattooBtn();
    // Leaves training for the current fight level.
    void FightBtn();
    // Back to training.
    void nextBtn();
    // Turns the fighter to the other tattoo view and stores the choice.
    void FrontBackToggleBtn();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    void advanceTutorial(int upToStep);
    void beginCameraMove(Transform& anchor);
    void hideBars();
    void setPose(int value);
    void ChangeCamera();
    void FollowPlayer();
    void MoveToTattooShop();
    void MoveToFight();
    void RotatePlayerForTattoo();
    void SetUpPlayerPosNew();
    // Advances past a way-point within reach; true when that was the last one.
    bool passWayPoint(const std::vector<Ref<Transform>>& wayPoints);
    // Notes when the preview's close look is on.
    void watchPreview();
    // True while the preview's close look is on or closed less than a moment ago.
    bool previewHoldsReturn();

    Sequence GoForDrawTattoo();
    Sequence CheckTattoo();
    Sequence NextFightLevel();

    // When the preview's close look was last seen on, in real seconds since start-up.
    double previewSeenAt_ = -1e9;
};

} // namespace brawn
