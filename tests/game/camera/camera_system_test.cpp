/*
 * Drives the mode camera through its buttons and public fields, steps the engine frame by frame
 * and checks the order of events: camera move, walk, turn, drawing screen or scene reload. The
 * fixture's build() makes a small scene by hand and wires it to CameraSystem, and it runs again on
 * each reload, refreshing the pointers the tests use. Stored preferences and the static
 * LevelManager flags outlive a reload, so tests set them before relying on them. The last two
 * tests run the whole game instead and click its real buttons.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/camera/camera_system.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/tutorial.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

constexpr int tutorialSteps = 5;

// A training corner: the main camera, a fighter with a "player" pose, a posed copy in the
// chair, the drawing screen, and the mode camera with its anchors and two walks.
class CameraSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) { build(scene); });
        harness.frame();
    }

    // The next load builds the scene again, in the tattoo area or in training.
    void reload(bool inTattooArea = false) {
        // build() reads this flag, so it must be set before the reload happens. The request is
        // carried out at the end of the first frame and the second runs the new scene, after which
        // references taken from the old one must not be used.
        tattooArea = inTattooArea;
        harness.engine().scene().requestReload();
        harness.frames(2);
    }

    void build(Scene& scene) {
        scene.createObject("Game").addComponent<UiManager>();
        SceneObject& tutorialObject = scene.createObject("Tutorial");
        Tutorial& tutorial = tutorialObject.addComponent<Tutorial>();
        tutorial.tutoHand = scene.createObject("Hand", &tutorialObject);
        for (int i = 0; i < tutorialSteps; ++i) {
            tutorial.tutorialobjs.push_back(scene.createObject("Step", &tutorialObject));
        }

        camera = &scene.createObject("Main Camera").transform();
        camera->setPosition({0, 3, -8});
        // In the tattoo area the fighter starts inactive, so a test can see that the camera system
        // brings it in.
        SceneObject& fighterObject = scene.createObject("Fighter", nullptr, !tattooArea);
        fighter = &fighterObject.transform();
        // The tests need only the "player" parameter, which they read back as the pose; one state
        // is enough to carry it.
        animator = &fighterObject.addComponent<Animator>(AnimatorControllerBuilder("Poses")
                                                             .intParameter("player")
                                                             .state("Any", 1, true)
                                                             .build());
        // Stands one unit beyond the last tattoo way-point and turned by 30 degrees, so a seated
        // fighter is told apart from one that merely finished its walk.
        SceneObject& standIn = scene.createObject("StandIn", nullptr, false);
        standIn.transform().setPosition({-6, 0, 4});
        standIn.transform().setRotation(math::fromEuler({0, 30, 0}));

        SceneObject& rig = scene.createObject("Rig");
        cam = &rig.addComponent<CameraSystem>();
        main = &rig.addComponent<TattooLevelMain>();
        main->drawCanvas = scene.createObject("DrawCanvas", nullptr, false);
        main->applyTattoo = scene.createObject("Transfer");
        main->tattooMachine = scene.createObject("Machine");
        cam->isTatooLvl = tattooArea;
        cam->mainCamera = *camera;
        cam->player = *fighter;
        cam->playerTrainAnim = *animator;
        cam->dummyPlayerForTattoo = standIn;
        cam->followersUi = scene.createObject("Followers");
        cam->moveSpeed = 6;
        // The same as the FollowCam anchor's position. With the fighter at the origin, the
        // camera's move therefore ends where following begins, and the change to the walk makes no
        // jump.
        cam->followOffset = {0, 4, -6};
        cam->lookOffset = {0, 1, 0};
        cam->printTattooOffset = {0, 1, -2};
        auto point = [&](const std::string& name, Vec3 at) -> Transform& {
            Transform& t = scene.createObject(name, &rig).transform();
            t.setPosition(at);
            return t;
        };
        cam->followCam = point("FollowCam", {0, 4, -6});
        // The order of the list is the order of the walk. Each stretch is far longer than the 0.1
        // reach, so the way-points are met one at a time.
        for (const Vec3 at : {Vec3(-2, 0, -1), Vec3(-5, 0, -1), Vec3(-6, 0, 3)}) {
            cam->tattooWayPoints.push_back(point("TattooWay", at));
        }
        // Four points, so the last leg, which has its own pose, runs from index 2 to index 3.
        for (const Vec3 at : {Vec3(1, 0, -2), Vec3(3, 0, -2), Vec3(4, 0, 0), Vec3(6, 0, 0)}) {
            cam->FightWayPoints.push_back(point("FightWay", at));
        }
    }

    int pose() const { return animator->getInteger("player"); }
    PreferenceStore& prefs() { return harness.engine().prefs(); }
    // Frames until `done` holds; false after `limit` frames.
    template <class F> bool framesUntil(F done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // test after the loop still counts a condition met on the very last frame.
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            harness.frame();
        }
        return done();
    }

    test::EngineHarness harness;
    bool tattooArea = false;
    // Set by build() on every load and owned by the scene. They change with a reload, so read them
    // again afterwards instead of keeping copies.
    Transform* camera = nullptr;
    Transform* fighter = nullptr;
    Animator* animator = nullptr;
    CameraSystem* cam = nullptr;
    TattooLevelMain* main = nullptr;
};

// A button press with the tutorial step before and after it. Any button other than "Fight" is
// taken as the tattoo button.
struct TutorialCase {
    const char* button;
    int stepBefore;
    bool complete;
    int stepAfter;
};

class CameraSystemTutorialTest : public CameraSystemTest,
                                 public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(CameraSystemTutorialTest, TheButtonsAdvanceTheTutorialOnlyUpToTheirStep) {
    const TutorialCase c = GetParam();
    Tutorial& tutorial = *Tutorial::instance;
    tutorial.curTuto = c.stepBefore;
    tutorial.isComplete = c.complete;
    // The step lives both in the running tutorial and in the preferences. Both start equal so that
    // a press which should change nothing can be checked in both.
    prefs().setInt(keys::Tutorial, c.stepBefore);
    if (std::string(c.button) == "Fight") {
        cam->FightBtn();
    } else {
        cam->TattooBtn();
    }
    EXPECT_EQ(tutorial.curTuto, c.stepAfter);
    EXPECT_EQ(prefs().getInt(keys::Tutorial, -1), c.stepAfter);
}

// Fight moves step 2 to 3 and leaves 3 alone; Tattoo moves 3 to 4 and leaves 4 alone. A finished
// tutorial keeps its step whichever button is pressed.
INSTANTIATE_TEST_SUITE_P(
    Steps, CameraSystemTutorialTest,
    ::testing::Values(TutorialCase{"Fight", 2, false, 3}, TutorialCase{"Fight", 3, false, 3},
                      TutorialCase{"Tattoo", 3, false, 4}, TutorialCase{"Tattoo", 4, false, 4},
                      TutorialCase{"Tattoo", 1, true, 1}, TutorialCase{"Fight", 0, true, 0}));

TEST_F(CameraSystemTest, TheTattooViewsAreTheStoredInverseOfTheFlag) {
    EXPECT_FALSE(cam->frontOrBack); // nothing stored: 1, the -230 degree view
    cam->FrontBackToggleBtn();
    EXPECT_TRUE(cam->frontOrBack);
    // True is stored as 0 and false as 1. Code that reads the preference must invert it in the
    // same way.
    EXPECT_EQ(prefs().getInt(keys::FrontOrBack, -1), 0);
    harness.run(1.5);
    // The turn stops once the quaternions' y parts are within 0.01: a little over a degree.
    EXPECT_LT(math::angleBetween(fighter->rotation(), math::fromEuler({0, -50, 0})), 2.0f);
    EXPECT_LT(
        math::angleBetween(cam->dummyPlayerForTattoo->transform().rotation(), fighter->rotation()),
        1e-3f);

    cam->FrontBackToggleBtn();
    EXPECT_FALSE(cam->frontOrBack);
    EXPECT_EQ(prefs().getInt(keys::FrontOrBack, -1), 1);
    harness.run(1.5);
    EXPECT_LT(math::angleBetween(fighter->rotation(), math::fromEuler({0, -230, 0})), 2.0f);

    reload();
    EXPECT_FALSE(cam->frontOrBack);
    // Written straight to the store, with no button pressed, so the flag can only become true by
    // being read back at load.
    prefs().setInt(keys::FrontOrBack, 0);
    reload();
    EXPECT_TRUE(cam->frontOrBack);
}

TEST_F(CameraSystemTest, TheTattooTurnEndsWhenTheFightersYIsBelowTheTargets) {
    // Already below the target's y component (signed): the turn stops after one step.
    fighter->setRotation(math::fromEuler({0, -120, 0}));
    // The true flag selects the -50 degree view, whose y part is sin(-25), about -0.42. The
    // fighter at -120 degrees has sin(-60), about -0.87, which is lower although the two are 70
    // degrees apart.
    cam->frontOrBack = true;
    cam->rotatePlayer = true;
    harness.frame();
    EXPECT_FALSE(cam->rotatePlayer);
}

TEST_F(CameraSystemTest, TheCameraMoveEndsBeforeTheWalkBegins) {
    const Vec3 start = fighter->position();
    cam->TattooBtn();
    EXPECT_TRUE(cam->changeCam);
    EXPECT_TRUE(cam->goToTattoo);
    int moving = 0;
    // 0.1 is the distance at which a move counts as finished. The loop stops on the frame that
    // gets there, before the system has reacted to it.
    while (glm::distance(camera->position(), cam->followCam->position()) >= 0.1f) {
        harness.frame();
        ASSERT_LT(++moving, 120);
        EXPECT_EQ(fighter->position(), start) << "the walk waits for the camera";
    }
    // The move lands within reach but only the next frame sees it and ends it, doing nothing else.
    EXPECT_TRUE(cam->changeCam);
    const Vec3 cameraThere = camera->position();
    harness.frame();
    EXPECT_FALSE(cam->changeCam);
    // The finished move also drops its target, so the next one has to set nextCam again.
    EXPECT_FALSE(cam->nextCam);
    EXPECT_EQ(fighter->position(), start);
    EXPECT_EQ(camera->position(), cameraThere);
    harness.frame();
    EXPECT_NE(fighter->position(), start);
    EXPECT_EQ(pose(), 2);
    // Exact equality holds only if the camera is placed after the fighter has stepped in the same
    // frame; the other order would leave it one step behind.
    EXPECT_EQ(camera->position(), fighter->position() + cam->followOffset);
}

TEST_F(CameraSystemTest, TheTattooWalkPassesEveryWayPointAndSeatsTheFighter) {
    cam->TattooBtn();
    ASSERT_TRUE(framesUntil([&] { return !cam->changeCam; }));
    std::vector<int> reached;
    int last = 0;
    Vec3 before = fighter->position();
    while (cam->goToTattoo) {
        harness.frame();
        ASSERT_LT(reached.size() + static_cast<std::size_t>(cam->nextWayPoint), 10u);
        // A changed index means that the way-point remembered in last was just reached.
        if (cam->goToTattoo && cam->nextWayPoint != last) {
            // An intermediate way-point: the fighter goes on toward the next one at once.
            EXPECT_NE(fighter->position(), before);
            reached.push_back(last);
            last = cam->nextWayPoint;
        }
        if (cam->goToTattoo) {
            // Updated only while the walk goes on, so after the loop it holds the position from
            // before the final frame.
            before = fighter->position();
        }
    }
    // Reaching the last way-point ends the walk and sets the index back to 0, so the loop cannot
    // record it and it is added here.
    reached.push_back(last);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    // The last way-point ends the walk without a step that frame.
    EXPECT_EQ(fighter->position(), before);
    EXPECT_LT(glm::distance(fighter->position(), cam->tattooWayPoints.back()->position()), 0.1f);
    EXPECT_EQ(cam->nextWayPoint, 0);
    EXPECT_TRUE(cam->rotatePlayer);
    EXPECT_FALSE(main->drawCanvas->activeSelf());

    // The screen is still hidden when the walk ends and opens a moment later. Waiting 0.12 seconds
    // covers that delay.
    harness.run(0.12);
    EXPECT_TRUE(main->drawCanvas->activeSelf());
    EXPECT_EQ(pose(), 100);
    EXPECT_TRUE(cam->dummyPlayerForTattoo->activeSelf());
    EXPECT_EQ(fighter->position(), cam->dummyPlayerForTattoo->transform().position());
}

TEST_F(CameraSystemTest, TheFightWalkTakesTheEntrancePoseOnItsLastLegAndLoadsTheFight) {
    // Both flags start true so that the test can see them cleared on the way to the fight.
    LevelManager::moveToTraining = true;
    LevelManager::moveToTattoo = true;
    // Set directly, as FightBtn also asks for a reload, which would come before any walking.
    cam->goToFight = true;
    std::vector<int> poses;
    const int loads = harness.engine().scene().loadCount();
    while (cam->goToFight) {
        harness.frame();
        ASSERT_LT(poses.size(), 600u);
        const int p = pose();
        // Only changes are kept, so a long walk shrinks to its sequence: 2 while walking, 3 on the
        // last leg, 0 on arrival.
        if (poses.empty() || poses.back() != p) {
            poses.push_back(p);
        }
        if (cam->goToFight && cam->nextWayPoint > 0) {
            // Turned at once toward the way-point it walks to.
            const Vec3 ahead =
                cam->FightWayPoints[static_cast<std::size_t>(cam->nextWayPoint)]->position() -
                fighter->position();
            // Close to the way-point a small step swings the direction widely, so the facing is
            // checked only from further off. A dot product of 0.98 allows about 11 degrees.
            if (glm::length(ahead) > 0.2f) {
                EXPECT_GT(glm::dot(fighter->forward(), glm::normalize(ahead)), 0.98f);
            }
        }
    }
    EXPECT_EQ(poses, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(harness.engine().scene().loadCount(), loads);
    harness.frame(); // the wait of 0 s resumes on the next frame, and the reload follows it
    EXPECT_EQ(harness.engine().scene().loadCount(), loads + 1);
    EXPECT_FALSE(LevelManager::moveToTraining);
    EXPECT_FALSE(LevelManager::moveToTattoo);
}

TEST_F(CameraSystemTest, AWalkWithoutWayPointsIsAlreadyThere) {
    cam->tattooWayPoints.clear();
    cam->goToTattoo = true;
    const Vec3 start = fighter->position();
    // With an empty list the first frame already ends the walk, without a step, and everything
    // that follows an arrival still happens: the turn and then the drawing screen.
    harness.frame();
    EXPECT_FALSE(cam->goToTattoo);
    EXPECT_TRUE(cam->rotatePlayer);
    EXPECT_EQ(fighter->position(), start);
    harness.run(0.12);
    EXPECT_TRUE(main->drawCanvas->activeSelf());
}

TEST_F(CameraSystemTest, ATattooCameraMoveRunsAtHalfSpeedTowardItsOwnLookPoint) {
    for (const bool tattoo : {false, true}) {
        SCOPED_TRACE(tattoo);
        // Both runs start about 2.2 units from the anchor, much more than one step, so the first
        // step is not cut short by arriving.
        camera->setPosition({0, 3, -8});
        cam->nextCam = cam->followCam;
        cam->changeCam = true;
        cam->forTattoo = tattoo;
        const Vec3 from = camera->position();
        harness.frame();
        const float step = glm::distance(camera->position(), from);
        const float full = cam->moveSpeed * harness.engine().time().deltaTime();
        // At a speed of 6 an ordinary step is 6 times the frame time and a tattoo step 3 times.
        EXPECT_NEAR(step, tattoo ? full * 0.5f : full, 1e-4f);
        ASSERT_TRUE(framesUntil([&] { return !cam->changeCam; }));
        // The end of a move clears the flag, so half speed does not carry over to the next one.
        EXPECT_FALSE(cam->forTattoo);
    }
    // Turned toward the anchor less the offset, which from the anchor at (0, 4, -6) lies at
    // (0, 3, -4).
    cam->nextCam = cam->followCam;
    cam->changeCam = true;
    cam->forTattoo = true;
    // Ten units behind the anchor at 3 units a second, the move lasts over three seconds, and the
    // facing is judged at its end.
    camera->setPosition({0, 4, -16});
    ASSERT_TRUE(framesUntil([&] { return !cam->changeCam; }));
    EXPECT_GT(glm::dot(camera->forward(), glm::normalize(Vec3(0, -1, 2))), 0.99f);
}

TEST_F(CameraSystemTest, TheTattooButtonPutsTheHeadColliderAwayAndTheFightButtonReloads) {
    cam->headCollider = harness.engine().scene().createObject("Head");
    cam->TattooBtn();
    EXPECT_FALSE(cam->headCollider->activeSelf());

    reload();
    const int loads = harness.engine().scene().loadCount();
    // The reload made a new scene and a new camera system, so the collider is created and assigned
    // again.
    cam->headCollider = harness.engine().scene().createObject("Head");
    cam->FightBtn();
    EXPECT_TRUE(cam->goToFight);
    EXPECT_TRUE(cam->changeCam);
    EXPECT_TRUE(cam->headCollider->activeSelf());
    harness.frame(); // the reload comes at the end of this frame, before any walk
    EXPECT_EQ(harness.engine().scene().loadCount(), loads + 1);
}

TEST_F(CameraSystemTest, TheTattooAreaPosesTheFighterAndGoesBackToTrainingAfterRealSeconds) {
    EXPECT_FALSE(cam->followersUi->activeSelf());
    reload(true);
    EXPECT_TRUE(fighter->object().activeSelf());
    EXPECT_LT(math::angleBetween(fighter->rotation(), math::fromEuler({0, -230, 0})), 1e-3f);
    EXPECT_TRUE(pose() == 8 || pose() == 9);
    EXPECT_FALSE(cam->tattooApplied);
    // With game time stopped, only a wait that counts real seconds can still run out.
    harness.time().setTimeScale(0.0f);
    LevelManager::moveToTraining = false;
    const int loads = harness.engine().scene().loadCount();
    // The return must fall in the tenth of a second between these two checks: not yet after 3.45
    // seconds, done by 3.55.
    harness.run(3.45);
    EXPECT_EQ(harness.engine().scene().loadCount(), loads);
    harness.run(0.1);
    EXPECT_EQ(harness.engine().scene().loadCount(), loads + 1);
    EXPECT_TRUE(LevelManager::moveToTraining);
}

TEST_F(CameraSystemTest, TheShowOffPoseIsTheCheerInAboutOneCaseOfThree) {
    int cheers = 0;
    constexpr int samples = 180;
    for (int i = 0; i < samples; ++i) {
        // Setting the flag again asks for a new pose on each pass, so every frame gives one
        // sample.
        cam->tattooApplied = true;
        harness.frame();
        EXPECT_TRUE(pose() == 8 || pose() == 9);
        cheers += pose() == 9 ? 1 : 0;
    }
    // Sixty cheers are expected out of 180, and 36 to 84 pass. At one chance in three the standard
    // deviation is about 6.3, so a margin of 25 is nearly four of them and a chance failure is
    // very rare.
    EXPECT_GT(cheers, samples / 3 - 25);
    EXPECT_LT(cheers, samples / 3 + 25);
}

// The whole scene: the training screen's buttons go through the mode camera.
TEST(CameraSystemJourneyTest, FightLeavesTrainingForTheFightLevel) {
    test::GameHarness game;
    game.frames(2);
    game.click("Fight");
    game.frames(2); // reloaded at the end of the click's frame, opened in the next
    // The whole list is compared, so a second loading of the training scene on the way would fail
    // too.
    EXPECT_EQ(game.loads(), (std::vector<std::string>{"Training", "LEVEL_01"}));
}

TEST(CameraSystemJourneyTest, TattooWalksTheTrainingFighterToTheShop) {
    test::GameHarness game;
    game.frames(2);
    SceneObject* bars = game.scene().findAny("TrainingBarBg");
    game.click("Tattoo");
    EXPECT_FALSE(bars && bars->activeSelf());
    ASSERT_TRUE(game.runUntil(
        [&] {
            SceneObject* screen = game.scene().find("DrawCanvas");
            return screen != nullptr;
        },
        8.0));
    // Unlike the fight, the way to the tattoo stays in the loaded scene: the same fighter walks
    // over, and nothing is loaded again.
    EXPECT_EQ(game.loads(), (std::vector<std::string>{"Training"}));
    // The shown character sits down for the tattoo.
    const Ref<Animator>& fighter = game.scene().findFirst<PlayerScript>()->playerAnim.back();
    EXPECT_EQ(fighter->getInteger("player"), 100);
}

} // namespace
} // namespace brawn
