/*
 * Checks the components that pose, recolour and collapse a character: named animation states, hand
 * effects and skins, the ragdoll switch, and the random clip player. RigTest loads an empty scene
 * and then captures each log message, so a test can also require silence. The derived fixtures add
 * a two-limb ragdoll or an inactive dancer, and the tests switch them on and off and read the
 * result back from the bodies or the animator. The animators share one controller layout, whose
 * state names match the clip names used by the clip player tests.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/animation_states_holder.h"
#include "game/fight/character_animation_play.h"
#include "game/fight/character_mesh_properties.h"
#include "game/fight/ragdoll_container.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// No transitions are declared, so setting an integer does not by itself leave Idle. A test that
// sees another state knows that the component played it.
std::shared_ptr<const AnimatorController> rigController() {
    return AnimatorControllerBuilder("Rig")
        .intParameter("State")
        .intParameter("Dance")
        .state("Idle", 1.0f, true)
        .state("Wave", 1.0f, true)
        .state("Jump", 1.0f, true)
        .state("Spin", 1.0f, true)
        .build();
}

class RigTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([](Scene&) {});
        // Installed after the load, so messages from loading the scene are not counted.
        previousSink =
            Log::setSink([this](Log::Level, std::string_view m) { logged.emplace_back(m); });
    }
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { Log::setSink(previousSink); }

    Scene& scene() { return harness.scene(); }
    Animator& animated(const std::string& name) {
        return scene().createObject(name).addComponent<Animator>(rigController());
    }

    test::EngineHarness harness;
    Log::Sink previousSink;
    std::vector<std::string> logged;
};

TEST_F(RigTest, StatesHolderSetsEachNamedStateAndWithoutAControllerDoesNothing) {
    AnimationStatesHolder& holder =
        scene().createObject("Hero").addComponent<AnimationStatesHolder>();
    // Six different numbers, so a call that sets a neighbour's state cannot pass by chance.
    holder.AnimationStates = {.idleState = 1,
                              .runState = 2,
                              .dribbleState = 3,
                              .kickBallState = 4,
                              .happyState = 5,
                              .sadState = 6};
    // MainAnimator is still unset here. Both calls must return quietly, without an exception or a
    // log message.
    EXPECT_NO_THROW(holder.SetWinAnimation());
    EXPECT_NO_THROW(holder.SetLoseAnimation());
    EXPECT_TRUE(logged.empty());

    holder.MainAnimator = animated("HeroBody");
    // Pairs each setter with its expected number; winning maps to the happy state and losing to
    // the sad one.
    const std::pair<void (AnimationStatesHolder::*)(), int> calls[] = {
        {&AnimationStatesHolder::SetIdleAnimation, 1},
        {&AnimationStatesHolder::SetRunAnimation, 2},
        {&AnimationStatesHolder::SetDribbleAnimation, 3},
        {&AnimationStatesHolder::SetKickBallAnimation, 4},
        {&AnimationStatesHolder::SetWinAnimation, 5},
        {&AnimationStatesHolder::SetLoseAnimation, 6},
    };
    for (const auto& [call, state] : calls) {
        (holder.*call)();
        EXPECT_EQ(holder.MainAnimator->getInteger("State"), state);
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(RigTest, MeshPropertiesPoseOnlyAnEnabledControllerAndLightBothHands) {
    SceneObject& body = scene().createObject("Character");
    CharacterMeshProperties& props = body.addComponent<CharacterMeshProperties>();
    props.myAnimator = animated("CharacterRig");
    props.SetAnimation(3);
    EXPECT_EQ(props.myAnimator->getInteger("State"), 3);
    // With the animator disabled the request for 2 is dropped, so the integer keeps the 3 set
    // before.
    props.myAnimator->setEnabled(false);
    props.SetAnimation(2);
    EXPECT_EQ(props.myAnimator->getInteger("State"), 3);

    // The parent starts inactive so that playOnActivate can be cleared on both effects before they
    // are activated. Otherwise they could already be emitting, and the check of
    // ParticlePlayStatus(true) would prove nothing.
    SceneObject& hands = scene().createObject("Hands", nullptr, false);
    ParticleEffect& left = scene().createObject("LeftHand", &hands).addComponent<ParticleEffect>();
    ParticleEffect& right =
        scene().createObject("RightHand", &hands).addComponent<ParticleEffect>();
    left.playOnActivate = right.playOnActivate = false;
    hands.setActive(true);
    ASSERT_FALSE(left.isEmitting() || right.isEmitting());
    props.leftHandParticle = left;
    props.rightHandParticle = right;
    props.ParticlePlayStatus(true);
    EXPECT_TRUE(left.isEmitting() && right.isEmitting());
    props.ParticlePlayStatus(false);
    EXPECT_FALSE(left.isEmitting() || right.isEmitting());
}

TEST_F(RigTest, MeshPropertiesRecolourEverySkinAndPutBonesBack) {
    CharacterMeshProperties& props =
        scene().createObject("Character").addComponent<CharacterMeshProperties>();
    SkinnedMeshRenderer& torso = scene().createObject("Torso").addComponent<SkinnedMeshRenderer>();
    SkinnedMeshRenderer& legs = scene().createObject("Legs").addComponent<SkinnedMeshRenderer>();
    props.skins = {torso, legs};
    auto red = std::make_shared<Material>("Red");
    props.SetMySkinColor(red);
    // Compares pointers: both meshes must share the very material passed in, not copies of it.
    EXPECT_EQ(torso.sharedMaterial(), red);
    EXPECT_EQ(legs.sharedMaterial(), red);

    Transform& hip = scene().createObject("Hip").transform();
    Transform& knee = scene().createObject("Knee").transform();
    props.allBoneTransforms = {hip, knee};
    // One position for two bones is refused as a whole. The first bone does have a position, yet
    // it must not have moved.
    EXPECT_THROW(props.SetBonesDefaultPos({{1, 1, 1}}), std::out_of_range);
    EXPECT_EQ(hip.localPosition(), Vec3(0));
    // Three positions for two bones are accepted, and the third is ignored.
    props.SetBonesDefaultPos({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(hip.localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(knee.localPosition(), Vec3(4, 5, 6));
}

// Two limbs whose body and collider sit at the same index in parts and colliderParts, the pairing
// that the tests read back.
class RagdollTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        ragdoll = &scene().createObject("Ragdoll").addComponent<RagdollContainer>();
        for (const char* name : {"Chest", "Arm"}) {
            SceneObject& limb = scene().createObject(name);
            limb.transform().setPosition({0, 10, 0});
            Rigidbody& body = limb.addComponent<Rigidbody>();
            // A mass other than 1 tells a set velocity from an impulse: an impulse of 25 on a mass
            // of 5 would give a speed of only 5.
            body.setMass(5.0f);
            // Without gravity the speeds can be compared exactly, and any movement comes from the
            // throw.
            body.setUseGravity(false);
            ragdoll->parts.push_back(body);
            ragdoll->colliderParts.push_back(limb.addComponent<BoxCollider>());
        }
    }

    RagdollContainer* ragdoll = nullptr;
};

TEST_F(RagdollTest, OnMakesSolidBodiesThrownUpAndBackWhateverTheirMass) {
    ragdoll->ActivateRagDoll(true);
    // The overload without an argument reports the current state; the one taking a bool changes
    // it.
    EXPECT_TRUE(ragdoll->ActivateRagDoll());
    for (std::size_t i = 0; i < ragdoll->parts.size(); ++i) {
        EXPECT_TRUE(ragdoll->colliderParts[i]->enabled());
        EXPECT_FALSE(ragdoll->colliderParts[i]->isTrigger());
        EXPECT_FALSE(ragdoll->parts[i]->isKinematic());
        EXPECT_EQ(ragdoll->parts[i]->velocity(), Vec3(0, 25, -25));
    }
}

TEST_F(RagdollTest, OffLeavesTheBodiesWhereTheyFellAsKinematicTriggers) {
    ragdoll->ActivateRagDoll(true);
    // Ten frames let the throw carry the limbs away from their start, which the ASSERT below
    // confirms. Without that movement, staying in place later would mean nothing.
    harness.frames(10);
    const Vec3 fallen = ragdoll->parts[0]->transform().position();
    const Vec3 velocity = ragdoll->parts[0]->velocity();
    ASSERT_NE(fallen, Vec3(0, 10, 0));

    ragdoll->ActivateRagDoll(false);
    EXPECT_FALSE(ragdoll->ActivateRagDoll());
    // Switching off does not clear the velocity. The limbs stay put because they have become
    // kinematic, as the next ten frames show.
    EXPECT_EQ(ragdoll->parts[0]->velocity(), velocity);
    harness.frames(10);
    for (std::size_t i = 0; i < ragdoll->parts.size(); ++i) {
        EXPECT_FALSE(ragdoll->colliderParts[i]->enabled());
        EXPECT_TRUE(ragdoll->colliderParts[i]->isTrigger());
        EXPECT_TRUE(ragdoll->parts[i]->isKinematic());
    }
    EXPECT_EQ(ragdoll->parts[0]->transform().position(), fallen);
}

TEST_F(RagdollTest, TooFewCollidersChangeNothing) {
    // Two bodies now face one collider. The call must throw before touching anything, so even the
    // first limb, which still has its collider, is not thrown.
    ragdoll->colliderParts.pop_back();
    EXPECT_THROW(ragdoll->ActivateRagDoll(true), std::out_of_range);
    EXPECT_FALSE(ragdoll->ActivateRagDoll());
    EXPECT_TRUE(ragdoll->colliderParts[0]->enabled());
    EXPECT_EQ(ragdoll->parts[0]->velocity(), Vec3(0));
}

class AnimationPlayTest : public RigTest {
protected:
    // Added to an inactive object, so the test chooses when it is activated.
    CharacterAnimationPlay& player(std::vector<std::string> clipNames) {
        // Creates the dancer inactive and returns it that way, with the animator, parameter name
        // and clips already set when the first activation comes.
        SceneObject& dancer = scene().createObject("Dancer", nullptr, false);
        Animator& anim = dancer.addComponent<Animator>(rigController());
        CharacterAnimationPlay& play = dancer.addComponent<CharacterAnimationPlay>();
        play.anim = anim;
        play.animStateName = "Dance";
        for (const std::string& name : clipNames) {
            play.clips.push_back(std::make_shared<AnimationClip>(name, 1.0f, true));
        }
        return play;
    }
    // Picking happens on activation, so an object that is already active has to be switched off
    // first. On the first call it is inactive anyway and only the second step has an effect.
    void reactivate(CharacterAnimationPlay& play) {
        play.object().setActive(false);
        play.object().setActive(true);
    }
};

// The integer is the clip's index plus one, so a single clip gives 1 each time. That leaves 0 free
// to mean off, which is what TurnOff sets.
TEST_F(AnimationPlayTest, OneClipAlwaysSetsOneAndPlaysThatClip) {
    CharacterAnimationPlay& play = player({"Wave"});
    for (int i = 0; i < 5; ++i) {
        reactivate(play);
        EXPECT_EQ(play.anim->getInteger("Dance"), 1);
        EXPECT_EQ(play.anim->currentStateName(0), "Wave");
    }
    play.TurnOff();
    EXPECT_EQ(play.anim->getInteger("Dance"), 0);
}

// Value 2, for example, must go with clips[1], "Jump", both as the integer and as the state being
// played.
TEST_F(AnimationPlayTest, EachActivationPicksAClipAndItsMatchingState) {
    CharacterAnimationPlay& play = player({"Wave", "Jump", "Spin"});
    std::set<int> picked;
    // With an even pick among three clips, the chance that 60 activations miss one of them is
    // below one in a billion, so the final count of 3 is dependable.
    for (int i = 0; i < 60; ++i) {
        reactivate(play);
        const int value = play.anim->getInteger("Dance");
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        EXPECT_EQ(play.anim->currentStateName(0), play.clips[value - 1]->name());
        picked.insert(value);
    }
    EXPECT_EQ(picked.size(), 3u);
}

// With nothing to pick from, activation must neither fail nor set a number: the integer stays 0
// and the animator stays in Idle.
TEST_F(AnimationPlayTest, NoClipsLeaveTheControllerAlone) {
    CharacterAnimationPlay& play = player({});
    reactivate(play);
    EXPECT_EQ(play.anim->getInteger("Dance"), 0);
    EXPECT_EQ(play.anim->currentStateName(0), "Idle");
}

} // namespace
} // namespace brawn
