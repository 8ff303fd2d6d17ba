#include <map>

#include <gtest/gtest.h>

#include "game/common/extensions.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

class ExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(2); }
    test::GameHarness game;
    Scene& scene() { return game.scene(); }

    ClipPlayer& clipPlayer(const std::string& name) {
        auto& player = scene().createObject(name).addComponent<ClipPlayer>();
        player.addClip(std::make_shared<AnimationClip>("pop", 1.0f));
        return player;
    }
};

TEST_F(ExtensionsTest, ListAddsKeepsValuesUniqueAndListRemovesDropsAbsentReferences) {
    std::vector<Vec3> points;
    Extensions::ListAdds(points, Vec3(1, 2, 3));
    Extensions::ListAdds(points, Vec3(1, 2, 3));
    Extensions::ListAdds(points, Vec3(0, 0, 1));
    EXPECT_EQ(points, (std::vector<Vec3>{{1, 2, 3}, {0, 0, 1}}));

    SceneObject& a = scene().createObject("a");
    SceneObject& b = scene().createObject("b");
    std::vector<Ref<SceneObject>> list{a, b};
    scene().destroy(b);
    game.frames(1);
    SceneObject& c = scene().createObject("c");
    Extensions::ListRemoves(list, Ref<SceneObject>(c)); // absent value: only the dead go
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), &a);
}

TEST_F(ExtensionsTest, ShuffleKeepsTheElementsAndAOneElementList) {
    std::vector<int> one{7};
    EXPECT_EQ(Extensions::Shuffle(one), std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    auto shuffled = Extensions::Shuffle(many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ExtensionsTest, GetAnimFromListTakesTheLastIdleOrTheFirst) {
    ClipPlayer& first = clipPlayer("first");
    ClipPlayer& second = clipPlayer("second");
    ClipPlayer& third = clipPlayer("third");
    third.play();
    const std::vector<Ref<ClipPlayer>> list{first, second, third};
    EXPECT_EQ(Extensions::GetAnimFromList(list), &second);
    first.play();
    second.play();
    EXPECT_EQ(Extensions::GetAnimFromList(list), &first);
    EXPECT_THROW(Extensions::GetAnimFromList({}), std::out_of_range);
}

TEST_F(ExtensionsTest, TheHeadHitRewardIsAlwaysFifteenCoins) {
    ClipPlayer& player = clipPlayer("coin");
    const int before = UiManager::TotalCoins();
    Extensions::PlayRealAnim({Ref<ClipPlayer>(player)}, 999);
    EXPECT_EQ(UiManager::TotalCoins(), before + 15);
    EXPECT_TRUE(player.isPlaying());
    Extensions::PlayRealAnim(std::vector<Ref<ClipPlayer>>{}, 5);
    EXPECT_EQ(UiManager::TotalCoins(), before + 15);
}

TEST_F(ExtensionsTest, CoinHelpersMoveTheTotalAndTheHighScore) {
    Extensions::ScoreAdder(-150);
    EXPECT_EQ(UiManager::TotalCoins(), -50);
    Extensions::ScoreAdder(50);
    SceneObject& badge = scene().createObject("badge");
    game.prefs().setInt(keys::HighCoins, 0);
    Extensions::GetHighScore(badge, true); // equal counts as a new high score
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_TRUE(game.prefs().hasKey(keys::HighCoins));
    Extensions::GetHighScore(badge, false);
    EXPECT_TRUE(badge.activeSelf());
    const int reward = Extensions::ScoreAdd(1.0f);
    EXPECT_GE(reward, 2 + 100 + 30);
    EXPECT_LE(reward, 3 + 149 + 49);
    EXPECT_EQ(UiManager::TotalCoins(), reward);
}

TEST_F(ExtensionsTest, RandomNumNeverRepeatsTheStoredLevel) {
    game.prefs().setInt(keys::Level, 2);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        ++seen[Extensions::RandomNum(0, 4)];
    }
    EXPECT_EQ(seen.count(2), 0u);
    for (int level : {0, 1, 3}) {
        EXPECT_NEAR(seen[level], 1000, 120) << level;
    }
}

TEST_F(ExtensionsTest, WaitOfZeroCallsAfterThePhysicsStepNotInTheSameFrame) {
    int calls = 0;
    Extensions::Wait(*UiManager::Instance, 0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    game.frames(1);
    EXPECT_EQ(calls, 0);
    game.frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionsTest, ClosestActiveDollSkipsInactiveObjects) {
    SceneObject& near = scene().createObject("near");
    SceneObject& far = scene().createObject("far");
    far.transform().setPosition({5, 0, 0});
    near.transform().setPosition({1, 0, 0});
    near.setActive(false);
    const std::vector<Ref<Transform>> list{Ref<Transform>(near.transform()),
                                           Ref<Transform>(far.transform())};
    EXPECT_EQ(Extensions::GetClosestActiveDoll(list, Vec3(0)), &far.transform());
    far.setActive(false);
    EXPECT_EQ(Extensions::GetClosestActiveDoll(list, Vec3(0)), nullptr);
}

TEST_F(ExtensionsTest, OverlapWithTheCameraMakesNearObjectsSeeThroughAndRestoresThem) {
    auto original = std::make_shared<Material>("solid");
    auto transparent = std::make_shared<Material>("glass");
    // Far from the areas of the scene, so only the wall is near.
    const Vec3 place{500, 0, 500};
    SceneObject& wall = scene().createObject("wall");
    wall.transform().setPosition(place);
    wall.addComponent<BoxCollider>();
    MeshRenderer& renderer = wall.addComponent<MeshRenderer>();
    renderer.setSharedMaterial(original);
    std::vector<Ref<Renderer>> seeThrough;
    Extensions::CheckOverlapWithCamera(seeThrough, original, transparent, place + Vec3(0, 0, 3),
                                       LayerMask::everything());
    EXPECT_EQ(renderer.sharedMaterial(), transparent);
    EXPECT_EQ(seeThrough.size(), 1u);
    Extensions::CheckOverlapWithCamera(seeThrough, original, transparent, place + Vec3(0, 0, 30),
                                       LayerMask::everything());
    EXPECT_EQ(renderer.sharedMaterial(), original);
    EXPECT_TRUE(seeThrough.empty());
}

} // namespace
} // namespace brawn
