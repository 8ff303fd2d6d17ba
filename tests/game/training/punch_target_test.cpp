/*
 * Tests the training targets from the first hit to the break: reward, damage and its cap at each
 * break stage, dents, pieces coming off, bursts, sounds and coin pop-ups. A test usually stores
 * which target to show, opens the training area, sets the break stage and then hits through the
 * fixture, reading back coins, punches and vibrations. The order matters, since the target is
 * chosen by a preference written before opening. Bags take 5 damage a hit and the pad tower takes
 * 1, which gives most of the expected numbers.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "game/services/audio_manager.h"
#include "game/training/punch_objs_with_blendshape.h"
#include "game/training/punch_objs_wo_blendshape.h"
#include "platform/animation/clip_player.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "training_fixture.h"

namespace brawn {
namespace {

using test::TrainingFixture;

// The row: 0 a bag of maxBland 60, 1 a bag of 100, 2 a tower of 5 + 1 pads of 24, 3 a wall.
constexpr int punchingBag = 0;
constexpr int heavyBag = 1;
constexpr int padTower = 2;

// How far a burst's particles get in the few frames of a hit.
constexpr float sparkReach = 0.5f;

// The distance of the burst's particle farthest from `from`; infinite without particles.
float farthestParticle(const SceneObject& burst, Vec3 from) {
    const ParticleEffect& effect = *burst.getComponent<ParticleEffect>();
    // Starting at infinity makes a burst without particles fail the "closer than" checks instead
    // of passing them with a distance of 0.
    float farthest = effect.particles().empty() ? INFINITY : 0.0f;
    for (const Particle& p : effect.particles()) {
        farthest = std::max(farthest, glm::distance(p.position, from));
    }
    return farthest;
}

// Adds choosing a target and counting the hits to its break to the shared training fixture.
class PunchTargetTest : public TrainingFixture {
protected:
    void showTarget(int index) {
        game.prefs().setInt(keys::TrainingObjs, index);
        open();
    }
    // Hits until the shown target breaks; the number of hits, or 0 if it did not within 60.
    int hitsToBreak() {
        // Taken once, before the first hit, because after a break the shown target can be another
        // one, and the loop has to watch the one it started with.
        SceneObject& t = shown().object();
        for (int n = 1; n <= 60; ++n) {
            hit();
            if (!t.activeSelf()) {
                return n;
            }
        }
        return 0;
    }
};

TEST_F(PunchTargetTest, AHitPaysTheRewardAndShowsIt) {
    open();
    // Opening leaves 100 coins, so one hit at a reward of 20 makes 120, both in the running total
    // and in the stored one.
    hit();
    EXPECT_EQ(UiManager::TotalCoins(), 120);
    EXPECT_EQ(stored(keys::Coins), 120);
    EXPECT_EQ(game.textsOf("CoinText").back(), "120");
    EXPECT_EQ(game.textsOf("HitMoneyText"), std::vector<std::string>{"+20"});
    EXPECT_EQ(vibrations(2), 1);
    EXPECT_EQ(shown().punches, 5);
    EXPECT_TRUE(shown().thisAnim->isPlaying());
}

TEST_F(PunchTargetTest, BurstsAndPopUpsAppearWhereTheyBelong) {
    open();
    PunchTarget& bag = shown();
    const Vec3 centre = bag.transform().position();
    hit();
    SceneObject* spark = bag.object().findChild("PunchSpark");
    ASSERT_NE(spark, nullptr);
    // The stand-in fist sat at the target's centre, so that is its point nearest to it.
    EXPECT_EQ(spark->transform().position(), centre);
    EXPECT_EQ(spark->transform().rotation(), math::identity());
    // At the origin, a burst that was never moved into place would pass the position checks as
    // well.
    ASSERT_GT(glm::length(centre), 1.0f) << "the target must stand away from the origin";
    EXPECT_LT(farthestParticle(*spark, centre), sparkReach);
    const std::vector<HitMoneyCanvas*> popUps = game.scene().findAll<HitMoneyCanvas>();
    ASSERT_EQ(popUps.size(), 1u);
    // The pop-up has no parent, so hiding the target does not hide it too.
    EXPECT_EQ(popUps[0]->object().parent(), nullptr);

    bag.SpawnBlastParticle();
    SceneObject* blast = bag.object().findChild("TargetBlast");
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->activeInHierarchy());
    EXPECT_EQ(blast->transform().position(), centre);
}

TEST_F(PunchTargetTest, AColliderWithoutThePunchTagDoesNothing) {
    open();
    hit(1, "Untagged");
    EXPECT_EQ(UiManager::TotalCoins(), 100);
    EXPECT_EQ(shown().punches, 0);
    EXPECT_EQ(popUps(), 0);
}

// A target, the break stage reached, and the damage at which it should stop.
struct CapCase {
    int target;
    int stage;
    int damage;
};

// The fixture is already a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamageCapTest : public PunchTargetTest, public ::testing::WithParamInterface<CapCase> {};

// Hits go on paying after the damage has stopped at the cap of the stage.
TEST_P(DamageCapTest, DamageStopsAtTheCapOfTheBreakStage) {
    const CapCase c = GetParam();
    showTarget(c.target);
    training().breakReached = c.stage;
    // Thirty hits would be 150 damage on a bag and 30 on the tower without a cap, more than
    // either's maxBland.
    hit(30);
    EXPECT_EQ(shown().punches, c.damage);
    EXPECT_TRUE(shown().object().activeSelf());
    EXPECT_EQ(UiManager::TotalCoins(), 100 + 30 * 20);
}

INSTANTIATE_TEST_SUITE_P(Stages, DamageCapTest,
                         ::testing::Values(CapCase{heavyBag, 0, 35}, CapCase{heavyBag, 1, 70},
                                           CapCase{punchingBag, 0, 20}, CapCase{punchingBag, 1, 40},
                                           CapCase{padTower, 0, 8}, CapCase{padTower, 1, 16}));

// A target, the break stage reached, and the number of hits that should break it.
struct BreakCase {
    int target;
    int stage;
    int hits;
};

class BreakTest : public PunchTargetTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakTest, TheHitThatReachesMaxBlandBreaksTheTarget) {
    const BreakCase c = GetParam();
    showTarget(c.target);
    training().breakReached = c.stage;
    // The hits are maxBland over the damage of one hit: 100 / 5 = 20, 60 / 5 = 12 and 24 / 1 = 24.
    EXPECT_EQ(hitsToBreak(), c.hits);
    // Looked up by its index, since the broken target is no longer the shown one. Breaking has set
    // its damage back to 0.
    EXPECT_EQ(target(c.target).punches, 0);
    EXPECT_EQ(UiManager::TotalCoins(), 100 + c.hits * 20);
    // The breaking hit raises the reward of the next target's hits, not what it showed.
    const std::vector<std::string>& popUps = game.textsOf("HitMoneyText");
    EXPECT_EQ(popUps.size(), static_cast<std::size_t>(c.hits));
    EXPECT_EQ(std::count(popUps.begin(), popUps.end(), "+20"), c.hits);
}

// A bag breaks from stage 1 when its stage-1 cap lets the damage reach maxBland, else at 2;
// pieces break only from stage 2.
INSTANTIATE_TEST_SUITE_P(Stages, BreakTest,
                         ::testing::Values(BreakCase{heavyBag, 2, 20},
                                           BreakCase{punchingBag, 2, 12},
                                           BreakCase{padTower, 2, 24}, BreakCase{padTower, 3, 24}));

TEST_F(PunchTargetTest, ABagDentsAndWearsWithItsDamageAndSpringsBackWhenItBreaks) {
    showTarget(heavyBag);
    // Casting to a reference throws when the shown target is of another kind, so a wrong row fails
    // here.
    auto& bag = dynamic_cast<PunchObjsWithBlendshape&>(shown());
    SkinnedMeshRenderer& skin = *bag.rendererForBlandshape;
    training().breakReached = 2;
    std::map<int, bool> wornAt;
    // Nineteen hits bring the damage to 95, one short of the break at 100, so each step of the
    // dent can be seen.
    for (int n = 0; n < 19; ++n) {
        hit();
        EXPECT_FLOAT_EQ(skin.blendShapeWeight(0), static_cast<float>(bag.punches));
        // Keyed by damage, not by hit number, so that the change of material can be checked around
        // half of maxBland: not yet at 50, but at 55.
        wornAt[bag.punches] = skin.sharedMaterial() == bag.damaged;
    }
    EXPECT_FALSE(wornAt[50]);
    EXPECT_TRUE(wornAt[55]);
    EXPECT_EQ(vibrations(2), 19);
    hit();
    EXPECT_FALSE(bag.object().activeSelf());
    EXPECT_FLOAT_EQ(skin.blendShapeWeight(0), 0);
    EXPECT_EQ(skin.sharedMaterial(), bag.nonDamaged);
}

TEST_F(PunchTargetTest, PiecesBreakOffAtRandomThenTheLastOnesFromTheEnd) {
    showTarget(padTower);
    auto& tower = dynamic_cast<PunchObjsWOBlendshape&>(shown());
    // Copies, because the tower takes pieces out of its own lists as they come off, and the test
    // has to go on seeing them all.
    const std::vector<Ref<SceneObject>> pads = tower.brakableObjects;
    const std::vector<Ref<SceneObject>> caps = tower.LastbrakableObj;
    ASSERT_EQ(pads.size(), 5u);
    ASSERT_EQ(caps.size(), 1u);
    // One piece goes every 24 / (5 + 1) = 4 hits, so the last one goes with the hit that breaks
    // the tower.
    EXPECT_EQ(tower.toChange, 4);
    training().breakReached = 2;
    auto off = [](const std::vector<Ref<SceneObject>>& pieces) {
        int n = 0;
        for (const Ref<SceneObject>& p : pieces) {
            n += p->activeSelf() ? 0 : 1;
        }
        return n;
    };
    std::vector<int> padsOffAfter;
    for (int n = 1; n <= 20; ++n) {
        hit();
        padsOffAfter.push_back(off(pads));
        if (n == 4) {
            // The piece left a burst where it was, under the target.
            SceneObject* burst = tower.object().findChild("PieceBurst");
            ASSERT_NE(burst, nullptr);
            // Which pad goes first is random, so the loop looks for the one that is off.
            for (const Ref<SceneObject>& p : pads) {
                if (!p->activeSelf()) {
                    EXPECT_EQ(burst->transform().position(), p->transform().position());
                    EXPECT_LT(farthestParticle(*burst, p->transform().position()), sparkReach);
                }
            }
        }
    }
    // A pad comes off at hits 4, 8, 12, 16 and 20; the cap stays on until the pads are gone.
    EXPECT_EQ(padsOffAfter,
              (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5}));
    EXPECT_EQ(off(caps), 0);
    // The tower vibrates once for each piece, not for each hit as a bag does.
    EXPECT_EQ(vibrations(2), 5);
    // Hits 21 to 24: the last of them takes the cap and breaks the tower.
    hit(4);
    EXPECT_EQ(off(caps), 1);
    EXPECT_EQ(vibrations(2), 6);
    EXPECT_FALSE(tower.object().activeSelf());
}

TEST_F(PunchTargetTest, WithEveryPieceGoneTheThresholdsStillVibrateAndTheTargetBreaks) {
    showTarget(padTower);
    auto& tower = dynamic_cast<PunchObjsWOBlendshape&>(shown());
    // Shortened after opening, when the step of 4 is already set, so the pieces run out before the
    // thresholds do.
    tower.brakableObjects.resize(1);
    training().breakReached = 2;
    hit(23);
    // Thresholds at 4 and 8 take the pad and the cap; 12, 16 and 20 find nothing.
    EXPECT_EQ(vibrations(2), 5);
    EXPECT_TRUE(tower.brakableObjects.empty());
    EXPECT_TRUE(tower.LastbrakableObj.empty());
    hit();
    EXPECT_EQ(vibrations(2), 6);
    EXPECT_FALSE(tower.object().activeSelf());
}

TEST_F(PunchTargetTest, ATargetOfPiecesWithoutPiecesIsReportedAndBreaksInOneStep) {
    game.prefs().setInt(keys::TrainingObjs, padTower);
    // The tower is not on show before the area opens, so it is looked up with findAny, and its
    // pads are removed before it is set up.
    auto& tower = *game.scene().findAny("PadTower")->getComponent<PunchObjsWOBlendshape>();
    tower.brakableObjects.clear();
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::setSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    open();
    // Put back before the assertions, because a failed one leaves the test and the sink holds a
    // reference to a local list.
    Log::setSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("PadTower"), std::string::npos);
    // Without pads the step is the whole 24, so the only threshold is the break itself.
    EXPECT_EQ(tower.toChange, 24);
    training().breakReached = 2;
    EXPECT_EQ(hitsToBreak(), 24);
}

// Sounds are checked from the trace, which this test takes over from the harness.
TEST_F(PunchTargetTest, HitsAndBreaksAreHeardWhileSoundIsOn) {
    std::map<std::string, int> heard;
    Trace::setSink([&](std::string_view type, const nlohmann::json& fields) {
        if (type == "sound") {
            ++heard[fields["source"].get<std::string>()];
        }
    });
    open();
    training().breakReached = 2;
    hit(1, "Untagged");
    EXPECT_EQ(heard["Punch"], 0);
    hit();
    EXPECT_EQ(heard["Punch"], 1);
    AudioManager::Instance->isSoundEnabled = false;
    hit();
    EXPECT_EQ(heard["Punch"], 1);
    AudioManager::Instance->isSoundEnabled = true;
    // With the two tagged hits before, these ten make the 12 that break the bag. Only the one made
    // while muted goes unheard, hence 11 punches and one blast.
    hit(10);
    EXPECT_FALSE(targetAt(punchingBag).activeSelf());
    EXPECT_EQ(heard["Punch"], 11);
    EXPECT_EQ(heard["Blast"], 1);
}

// However many hits come in between, and also once its target has broken.
TEST_F(PunchTargetTest, EachCoinPopUpGoesTwoSecondsOfGameTimeAfterItsHit) {
    showTarget(punchingBag);
    training().breakReached = 2;
    Time& clock = game.engine().time();
    // The live pop-ups with the time each was first seen. A Ref turns empty when its object is
    // destroyed, which is how track notices the end of one.
    std::vector<std::pair<Ref<HitMoneyCanvas>, double>> made;
    std::vector<double> lifetimes;
    auto track = [&] {
        for (HitMoneyCanvas* c : game.scene().findAll<HitMoneyCanvas>(true)) {
            bool known = false;
            for (const auto& [ref, at] : made) {
                known = known || ref.get() == c;
            }
            if (!known) {
                made.emplace_back(c, clock.time());
            }
        }
        // Erasing returns the next element, so the iterator moves on by itself only when nothing
        // was erased.
        for (auto it = made.begin(); it != made.end();) {
            if (!it->first) {
                lifetimes.push_back(clock.time() - it->second);
                it = made.erase(it);
            } else {
                ++it;
            }
        }
    };
    auto runTracking = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.frames(1);
            track();
        }
    };
    for (int n = 0; n < 12; ++n) {
        // Tracking is handed to the hit as well, so that a pop-up is timed from within the hit and
        // not after it.
        hit(1, PunchTarget::punchTag, track);
        // Uneven gaps, 20 frames after every third hit and 2 after the others, so that several
        // pop-ups overlap.
        runTracking(n % 3 == 0 ? 20 : 2);
    }
    EXPECT_FALSE(targetAt(punchingBag).activeSelf());
    // At 60 frames a second this is 2.5 s, enough for the last pop-up to outlive its broken target
    // and go.
    runTracking(150);
    EXPECT_TRUE(made.empty());
    ASSERT_EQ(lifetimes.size(), 12u);
    for (double life : lifetimes) {
        // Both ends of a life are seen only when a frame is tracked, so it may be off by up to two
        // and a half frames.
        EXPECT_NEAR(life, 2.0, 2.5 / 60);
    }
}

} // namespace
} // namespace brawn
