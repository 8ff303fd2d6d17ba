/*
 * Follows a tattoo from the accepted drawing to the reload of the game: the screen closes, the
 * tattoo object appears, its contact with the body starts the machine, and five real seconds later
 * the scene loads again. SetUp wires UiManager, CameraSystem, TattooLevelMain and TattooApplied
 * together in a bare scene, and touchBody produces the contact the later stages depend on. Tests
 * that need those stages must call it first, then advance the harness by the delay they examine.
 * Load counts are compared with an earlier reading, because SetUp loads a scene as well.
 */
#include <gtest/gtest.h>

#include "game/camera/camera_system.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/vibration_controller.h"
#include "game/tattoo/tattoo_applied.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_effect.h"
#include "platform/services/haptics.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

constexpr Vec3 machineStart{2, 1, 0};

// The tattoo shop without its looks: the controller on the mode camera's object, the open
// drawing screen, the tattoo object, the body that takes it, the machine and its puff.
class TattooApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            SceneObject& game = scene.createObject("Game");
            ui = &game.addComponent<UiManager>();
            game.addComponent<AudioManager>();
            game.addComponent<VibrationController>();
            ui->applyTattooUi = scene.createObject("ApplyHint", nullptr, false);

            SceneObject& rig = scene.createObject("Rig");
            cam = &rig.addComponent<CameraSystem>();
            cam->mainCamera = scene.createObject("Main Camera").transform();
            cam->player = scene.createObject("Fighter").transform();
            main = &rig.addComponent<TattooLevelMain>();
            main->drawCanvas = scene.createObject("DrawCanvas");
            SceneObject& transfer = scene.createObject("Transfer");
            // The tag sets this object apart from the stranger, which has a box of the same size
            // but no tag.
            transfer.setTag("tattoo");
            // Five units above the body, so nothing touches until touchBody moves it.
            transfer.transform().setPosition({0, 5, 0});
            transfer.addComponent<BoxCollider>(Vec3(0.2f));
            main->applyTattoo = transfer;
            main->tattooMachine = scene.createObject("Machine");
            main->tattooMachine->transform().setPosition(machineStart);
            // The effect does not play on activation, so a playing puff shows that it was started
            // explicitly. It loops so that it is still playing when the test looks.
            main->cloudPart = [](Scene& s, SceneObject* parent) -> SceneObject& {
                SceneObject& puff = s.createObject("Puff", parent);
                ParticleEffect& effect = puff.addComponent<ParticleEffect>();
                effect.playOnActivate = false;
                effect.loop = true;
                return puff;
            };

            SceneObject& body = scene.createObject("Body");
            body.addComponent<BoxCollider>(Vec3(1.0f));
            body.addComponent<TattooApplied>().main = *main;
            stranger = &scene.createObject("Stranger");
            stranger->transform().setPosition({0, -5, 0});
            stranger->addComponent<BoxCollider>(Vec3(0.2f));
        });
        harness.frame();
    }

    // Casting to a reference makes a wrong haptics type throw at once instead of yielding a null
    // pointer.
    const RecordingHaptics& haptics() {
        return dynamic_cast<const RecordingHaptics&>(harness.engine().haptics());
    }
    Transform& machine() { return main->tattooMachine->transform(); }
    // Puffs are made as children of the machine, which has no others in this scene, so the child
    // count is the puff count.
    int puffs() const { return static_cast<int>(main->tattooMachine->childCount()); }
    // Shows the tattoo object and brings it against the body's side.
    void touchBody() {
        main->applyTattoo->setActive(true);
        // The body's side lies at z = -0.5. A box 0.2 wide centred at -0.55 reaches from -0.65 to
        // -0.45, so the two overlap by 0.05.
        main->applyTattoo->transform().setPosition({0, 0, -0.55f});
        harness.frame();
    }

    test::EngineHarness harness;
    UiManager* ui = nullptr;
    CameraSystem* cam = nullptr;
    TattooLevelMain* main = nullptr;
    SceneObject* stranger = nullptr;
};

TEST_F(TattooApplicationTest, AnAcceptedDrawingClosesTheScreenAndShowsTheTattooOnce) {
    // SetUp creates this object active, so it has to have been hidden by the end of the first
    // frame.
    EXPECT_FALSE(main->applyTattoo->activeSelf());
    main->isTattooDrawn = true;
    harness.frame();
    EXPECT_FALSE(main->drawCanvas->activeSelf());
    EXPECT_TRUE(main->applyTattoo->activeSelf());
    EXPECT_TRUE(ui->applyTattooUi->activeSelf());

    // With the screen closed, nothing is shown again.
    main->applyTattoo->setActive(false);
    ui->applyTattooUi->setActive(false);
    harness.frame();
    EXPECT_FALSE(main->applyTattoo->activeSelf());
    EXPECT_FALSE(ui->applyTattooUi->activeSelf());
}

TEST_F(TattooApplicationTest, OnlyATattooTouchingTheBodyStartsTheMachine) {
    // The same place touchBody uses, so only the object differs between the two halves of this
    // test.
    stranger->transform().setPosition({0, 0, -0.55f});
    harness.run(0.1);
    EXPECT_FALSE(main->isApply);

    // The shop's camera is on its way to the close-up when the tattoo arrives.
    ui->applyTattooUi->setActive(true);
    cam->nextCam = harness.scene().createObject("CloseUp").transform();
    cam->nextCam->setPosition({0, 10, 10});
    cam->changeCam = true;
    touchBody();
    harness.frame();
    EXPECT_TRUE(main->isApply);
    EXPECT_TRUE(cam->forTattoo);
    EXPECT_FALSE(main->applyTattoo->activeSelf());
    EXPECT_FALSE(ui->applyTattooUi->activeSelf());
    // The tolerances allow a contact point anywhere in the overlap: 0.06 covers its depth of 0.05,
    // and 0.11 covers the tattoo box's half height of 0.1.
    EXPECT_NEAR(main->collidePoint.z, -0.5f, 0.06f);
    EXPECT_NEAR(main->collidePoint.y, 0.0f, 0.11f);
}

TEST_F(TattooApplicationTest, TheMachineWaitsASecondThenFliesToTheContactAndWorksThere) {
    touchBody();
    harness.frame();
    ASSERT_TRUE(main->isApply);
    const Vec3 contact = main->collidePoint;
    // The two runs bracket the one-second wait: still at the start after 0.95 s, on its way after
    // 1.05 s.
    harness.run(0.95);
    EXPECT_EQ(machine().position(), machineStart);
    harness.run(0.1);
    EXPECT_LT(glm::distance(machine().position(), contact), glm::distance(machineStart, contact));
    EXPECT_EQ(puffs(), 0);

    harness.run(1.0);
    // The machine may stop up to 0.1 short of the contact; the extra 0.02 is margin.
    EXPECT_LE(glm::distance(machine().position(), contact), 0.1f + 0.02f);
    // It tilts only while it approaches, so it arrives most of the way over.
    EXPECT_LT(math::angleBetween(machine().rotation(), math::fromEuler({90, 0, 0})), 15.0f);
    const int puffsBefore = puffs();
    // Buzzes are counted as a difference, since the machine may have been working for some frames
    // already.
    const auto buzzesBefore = haptics().calls().size();
    harness.frames(10);
    // One puff at the needle and one 15 ms buzz per frame of work.
    EXPECT_EQ(puffs(), puffsBefore + 10);
    ASSERT_EQ(haptics().calls().size(), buzzesBefore + 10);
    EXPECT_EQ(haptics().calls().back(), (RecordingHaptics::Call{"vibrate", 15}));
    // The last child is the newest puff, so its position can be compared with where the machine is
    // now.
    const SceneObject& puff = main->tattooMachine->child(main->tattooMachine->childCount() - 1);
    EXPECT_TRUE(puff.getComponent<ParticleEffect>()->isPlaying());
    EXPECT_LE(glm::distance(puff.transform().position(), machine().position()), 0.03f);
    EXPECT_LE(std::abs(machine().position().y - contact.y), 0.11f);
}

TEST_F(TattooApplicationTest, TheGameReloadsIntoTheTattooAreaFiveRealSecondsAfterTheContact) {
    touchBody();
    harness.frame();
    // Game time stands still from here on, so the reload can only come from a wait measured in
    // real time.
    harness.time().setTimeScale(0.0f);
    const int loads = harness.engine().scene().loadCount();
    // The runs end at 4.9 s and 5.1 s, one on each side of the five-second mark.
    harness.run(4.9);
    EXPECT_EQ(harness.engine().scene().loadCount(), loads);
    EXPECT_FALSE(LevelManager::moveToTattoo);
    harness.run(0.2);
    EXPECT_EQ(harness.engine().scene().loadCount(), loads + 1);
    EXPECT_TRUE(LevelManager::moveToTattoo);
}

TEST_F(TattooApplicationTest, LaterContactsMoveThePointButStartNoSecondReload) {
    touchBody();
    harness.frame();
    EXPECT_FALSE(main->once);
    harness.run(2.0);
    // The first contact hid the tattoo, so it has to be shown again before it can touch the body's
    // other side.
    main->applyTattoo->setActive(true);
    main->applyTattoo->transform().setPosition({0.55f, 0, 0});
    harness.frame();
    EXPECT_NEAR(main->collidePoint.x, 0.5f, 0.06f);
    // The total comes to 5.2 s. A wait restarted by the second contact would last until about 7 s,
    // so a load by now shows that the first one kept running.
    const int loads = harness.engine().scene().loadCount();
    harness.run(3.2); // 5 s after the first contact
    EXPECT_EQ(harness.engine().scene().loadCount(), loads + 1);
}

} // namespace
} // namespace brawn
