/*
 * Checks the life of a particle effect: when it emits, when it counts as playing, how its
 * particles move and when it removes its own object. Most tests take a small effect from effect(),
 * adjust its fields, call play() and then advance the harness clock by set amounts. The expected
 * counts follow from the burst, the rate, the cycle duration and the particle lifetime. The tests
 * of self-destruction watch the object through a Ref, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_effect.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect& effect(bool playOnActivate = false) {
        ParticleEffect* made = nullptr;
        harness.load([&](Scene& s) {
            made = &s.createObject("sweat").addComponent<ParticleEffect>();
            // Set while the scene is still being built, so that the value is in place when the
            // effect becomes active.
            made->playOnActivate = playOnActivate;
            made->duration = 1.0f;
            made->rate = 30;
            made->burstCount = 5;
            made->startLifetime = 0.5f;
        });
        return *made;
    }

    test::EngineHarness harness;
};

TEST_F(ParticleEffectTest, PlayEmitsTheBurstAndThenTheRate) {
    ParticleEffect& e = effect();
    EXPECT_FALSE(e.isPlaying());
    e.play();
    EXPECT_TRUE(e.isPlaying());
    EXPECT_EQ(e.particles().size(), 5u) << "the burst comes at once";
    // The rate adds 30 * 0.25 = 7.5 particles to the burst of 5, so 12 or 13 are expected and the
    // tolerance allows either.
    harness.run(0.25);
    // The burst lives 0.5 s; the rate adds 30 a second.
    EXPECT_NEAR(static_cast<double>(e.particles().size()), 5 + 30 * 0.25, 1.0);
    EXPECT_NEAR(e.time(), 0.25, 1e-3);
}

TEST_F(ParticleEffectTest, OneCycleEndsWhenItsLastParticleDies) {
    ParticleEffect& e = effect();
    e.play();
    // The 1 s cycle is over at 1.1 s, but a particle born just before its end lives until about
    // 1.5 s. The further 0.5 s leads to 1.6 s, past the last death.
    harness.run(1.1);
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.isPlaying()) << "particles from the end of the cycle still fly";
    harness.run(0.5);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(ParticleEffectTest, LoopStartsEachCycleWithItsBurst) {
    ParticleEffect& e = effect();
    e.loop = true;
    e.rate = 0;
    e.play();
    harness.run(2.3);
    EXPECT_TRUE(e.isEmitting());
    // Bursts at 0, 1 and 2 s; only the last one is still alive.
    EXPECT_EQ(e.particles().size(), 5u);
    // The time restarts with each cycle: 2.3 s less two full cycles of 1 s leaves 0.3 s.
    EXPECT_NEAR(e.time(), 0.3, 1e-3);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndClearRemovesTheParticles) {
    ParticleEffect& e = effect();
    e.loop = true;
    e.play();
    harness.run(0.2);
    e.stop();
    // An explicit stop ends playing at once even though particles are left, unlike a cycle that
    // runs out, which plays on until they die.
    EXPECT_FALSE(e.isPlaying());
    const auto left = e.particles().size();
    EXPECT_GT(left, 0u);
    harness.frame();
    EXPECT_LE(e.particles().size(), left) << "no new particles after stop";
    e.play();
    EXPECT_TRUE(e.isEmitting()) << "a stopped effect plays again from the start";
    e.stop(true);
    EXPECT_TRUE(e.particles().empty());
}

TEST_F(ParticleEffectTest, PlayOnActivateAndDeactivationClears) {
    ParticleEffect& e = effect(true);
    EXPECT_TRUE(e.isPlaying());
    e.object().setActive(false);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_TRUE(e.particles().empty());
    e.object().setActive(true);
    EXPECT_TRUE(e.isPlaying());
}

TEST_F(ParticleEffectTest, ParticleCountStaysWithinTheMaximum) {
    ParticleEffect& e = effect();
    // At this rate a single 1/60 s frame asks for about 1,667 particles, so the limit has to hold
    // for the steady emission as well as for the burst.
    e.rate = 100000;
    e.burstCount = 1000;
    e.maxParticles = 50;
    e.play();
    EXPECT_EQ(e.particles().size(), 50u);
    harness.frames(3);
    EXPECT_EQ(e.particles().size(), 50u);
}

TEST_F(ParticleEffectTest, ParticlesFlyAlongTheForwardAxisAndFall) {
    ParticleEffect& e = effect();
    e.transform().setPosition({0, 5, 0});
    // Without spread the particles fly straight along z, and 4 units a second for 0.25 s gives z =
    // 1. The rate is 0 so that they share one age.
    e.spreadAngle = 0;
    e.startSpeed = 4;
    e.gravityModifier = 1;
    e.rate = 0;
    e.play();
    harness.run(0.25);
    for (const Particle& p : e.particles()) {
        EXPECT_NEAR(p.position.z, 1.0f, 1e-3f);
        EXPECT_LT(p.position.y, 5.0f);
        EXPECT_NEAR(p.age, 0.25f, 1e-3f);
    }
}

TEST(ParticleEffectRunTest, TheSameRunGivesTheSameParticles) {
    // Each call builds a fresh harness and copies the positions out before that harness is
    // destroyed. The comparison is exact, so any difference in the random directions or the
    // stepping shows.
    auto positions = [] {
        test::EngineHarness h;
        ParticleEffect* e = nullptr;
        h.load([&](Scene& s) {
            e = &s.createObject("blast").addComponent<ParticleEffect>();
            e->spreadAngle = 180;
            e->burstCount = 8;
        });
        h.frames(10);
        std::vector<Vec3> out;
        for (const Particle& p : e->particles()) {
            out.push_back(p.position);
        }
        return out;
    };
    EXPECT_EQ(positions(), positions());
}

TEST_F(ParticleEffectTest, CopyThatDestroysWhenDoneRemovesItsObjectAfterItsParticles) {
    const Prefab punchBurst = [](Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& o = s.createObject("punchPart", parent);
        ParticleEffect& e = o.addComponent<ParticleEffect>();
        e.duration = 0.5f;
        e.rate = 0;
        e.burstCount = 10;
        e.startLifetime = 0.3f;
        e.destroyWhenDone = true;
        return o;
    };
    harness.load([](Scene&) {});
    Ref<SceneObject> copy = harness.scene().instantiate(punchBurst);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->getComponent<ParticleEffect>()->isPlaying());
    // The particles die at 0.3 s, but the object has to outlast the 0.5 s duration as well. It is
    // still there at 0.45 s and gone by 0.55 s.
    harness.run(0.45);
    EXPECT_TRUE(copy) << "still there through its duration";
    harness.run(0.1);
    EXPECT_FALSE(copy);
}

TEST_F(ParticleEffectTest, StoppedCopyThatDestroysWhenDoneWaitsForItsParticles) {
    ParticleEffect& e = effect();
    e.loop = true;
    e.destroyWhenDone = true;
    // Taken before the object can go, because e must not be used once the object is destroyed.
    Ref<SceneObject> object = e.object();
    e.play();
    harness.run(0.2);
    e.stop();
    harness.frame();
    EXPECT_TRUE(object);
    // The last particles were born by 0.2 s and live 0.5 s, so they are gone by about 0.7 s, and
    // this run goes past 0.8 s.
    harness.run(0.6);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace brawn
