#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "platform/core/scene.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include "../../game/fight/fight_fixture.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;

// A figure in the ring: the character's shown model or the opponent.
struct Figure {
    const SceneObject* root;

    const Renderer& part(const std::string& name) const {
        for (const Renderer* r : root->getComponentsInChildren<Renderer>()) {
            if (r->object().name() == name) {
                return *r;
            }
        }
        throw std::runtime_error(name + " of " + root->name() + " is missing");
    }
    Vec3 centreOf(const std::string& name) const {
        const Renderer& r = part(name);
        return r.transform().transformPoint(r.mesh()->bounds().center);
    }
    // Whether a point lies well inside a part: in its box, shrunk so that touching is not.
    bool holds(const std::string& name, Vec3 world) const {
        const Renderer& r = part(name);
        const Bounds& box = r.mesh()->bounds();
        const Vec3 local = r.transform().worldToLocal() * Vec4(world, 1);
        return glm::all(glm::lessThan(glm::abs(local - box.center), box.extents * 0.8f));
    }
    float headRadius() const {
        const Renderer& skull = part("Skull");
        return skull.mesh()->bounds().extents.x * skull.transform().lossyScale().x;
    }
};

Figure shownCharacter(GameHarness& game) {
    for (SceneObject* model :
         {game.scene().find("Boy"), game.scene().find("Blue"), game.scene().find("Orange")}) {
        if (model && model->activeInHierarchy()) {
            return {model};
        }
    }
    ADD_FAILURE() << "no character is shown";
    return {nullptr};
}

// Whatever the push or the result, each fighter's gloves rest on the other, not in its chest,
// shoulders or arms, and the heads stay apart.
void expectApart(const Figure& a, const Figure& b, const std::string& when) {
    for (const auto& [pusher, pushed] : {std::pair{a, b}, std::pair{b, a}}) {
        for (const char* glove : {"GloveL", "GloveR"}) {
            const Vec3 at = pusher.centreOf(glove);
            for (const char* part :
                 {"Torso", "UpperArmL", "UpperArmR", "LowerArmL", "LowerArmR", "Skull"}) {
                EXPECT_FALSE(pushed.holds(part, at))
                    << pusher.root->name() << "'s " << glove << " is in " << pushed.root->name()
                    << "'s " << part << " " << when;
            }
        }
    }
    EXPECT_GT(glm::distance(a.centreOf("Skull"), b.centreOf("Skull")),
              0.9f * (a.headRadius() + b.headRadius()))
        << "the heads meet " << when;
}

// Character and fight level.
class FightSpacingTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FightSpacingTest, TheFightersTouchWithoutPassingThroughEachOther) {
    const auto [character, level] = GetParam();
    // A win by bursts and a loss without a tap: the push goes all the way either way.
    for (const bool wins : {true, false}) {
        GameHarness game;
        game.prefs().setInt(keys::CurrentPlayer, character);
        game.prefs().setInt(keys::unlockedPlayerOf(character), 1);
        game.relaunch();
        ASSERT_NO_FATAL_FAILURE(test::enterFightIn(game, level));
        const Figure fighter = shownCharacter(game);
        const Figure opponent{game.scene().find("Opponent")};
        const std::vector<double> taps =
            wins ? test::bursts(10, 0.08, 0.6, 40) : std::vector<double>{};
        std::size_t next = 0;
        const double start = test::realNowOf(game);
        // On past the decision, through the winner's cheer and the loser's slump.
        double end = 40;
        bool decided = false;
        int frame = 0;
        while (test::realNowOf(game) - start < end) {
            if (!decided && test::fighterOf(game).IsResult) {
                decided = true;
                end = test::realNowOf(game) - start + 1.5;
            }
            while (next < taps.size() && taps[next] <= test::realNowOf(game) - start) {
                game.click("TapButton");
                ++next;
            }
            game.frames(1);
            if (++frame % 10 == 0) {
                expectApart(fighter, opponent,
                            std::string(wins ? "winning" : "losing") + " at frame " +
                                std::to_string(frame));
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CharactersAndLevels, FightSpacingTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(1, 6)));

} // namespace
} // namespace brawn
