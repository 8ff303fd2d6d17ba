/*
 * Checks a set of static helpers for lists, clips, coins, random levels, delayed calls, distances,
 * see-through walls and pointer hits. Most tests run in the whole game, since the helpers reach
 * into its coin total, stored preferences and scene; the pointer test builds a bare engine with
 * one panel instead, so that nothing else can be hit. Coin and preference changes carry over
 * between the steps of a test, so the order of those steps matters, while each test gets its own
 * harness.
 */
#include <map>

#include <gtest/gtest.h>

#include "game/common/extensions.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

class ExtensionsTest : public ::testing::Test {
protected:
    // Runs the game's first two frames before each test, because the bodies use `UiManager` and
    // the scene straight away.
    void SetUp() override { game.frames(2); }
    test::GameHarness game;
    Scene& scene() { return game.scene(); }

    // The player has one clip and is idle until a test calls `play`, which is what the selection
    // tests rely on.
    ClipPlayer& clipPlayer(const std::string& name) {
        auto& player = scene().createObject(name).addComponent<ClipPlayer>();
        player.addClip(std::make_shared<AnimationClip>("pop", 1.0f));
        return player;
    }
};

// What the pointer does in one frame, and whether it then counts as over a screen element.
struct PointerCase {
    const char* name;
    bool touchScreen;
    std::vector<Touch> touches;
    Vec2 mouse;
    bool selectAfterwards; // something else selects an element after the pointer step
    bool over;
};

class PointerOverScreenElementTest : public ::testing::TestWithParam<PointerCase> {};

// A panel at (400..600, 400..600) of the 1080x1920 screen, nothing elsewhere.
TEST_P(PointerOverScreenElementTest, CountsTheMouseOrAFingerThatHasJustTouched) {
    const PointerCase& c = GetParam();
    test::EngineHarness harness;
    SceneObject* panel = nullptr;
    harness.load([&](Scene& scene) {
        SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        panel = &scene.createObject("Panel", &canvas);
        auto& rect = panel->addComponent<RectTransform>();
        // With anchors and pivot at zero, the anchored position is the panel's lowest corner and
        // the size delta its full size, so each side runs from 400 to 400 + 200 = 600.
        rect.setAnchors(Vec2(0), Vec2(0));
        rect.setPivot(Vec2(0));
        rect.setAnchoredPosition({400, 400});
        rect.setSizeDelta({200, 200});
        panel->addComponent<Image>();
    });
    // The input is set before the frame, so that the frame's pointer step works with these touches
    // and this mouse position.
    Input& input = harness.engine().input();
    input.setTouchSupported(c.touchScreen);
    input.setTouches(c.touches);
    input.setMousePosition(c.mouse);
    harness.frame();
    // The selection is made after the frame, so that the frame's own pointer step cannot change it
    // before the check.
    if (c.selectAfterwards) {
        harness.engine().ui().setSelected(*panel);
    }
    EXPECT_EQ(Extensions::IsPointerOverScreenElement(), c.over);
}

Touch finger(Vec2 at, TouchPhase phase) {
    return {.fingerId = 0, .position = at, .phase = phase};
}

// With a touch screen the mouse is ignored: `finger_lands_beside_it` has the mouse over the panel
// and still expects false. A finger counts in its `Began` phase, and then a selected element is
// enough even if the finger is beside the panel. A moving finger, or none at all, gives false, the
// latter even with an element selected.
INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerOverScreenElementTest,
    ::testing::Values(PointerCase{"mouse_over_the_panel", false, {}, {500, 500}, false, true},
                      PointerCase{"mouse_beside_it", false, {}, {100, 100}, false, false},
                      PointerCase{"finger_lands_on_it",
                                  true,
                                  {finger({500, 500}, TouchPhase::Began)},
                                  {100, 100},
                                  false,
                                  true},
                      PointerCase{"finger_lands_beside_it",
                                  true,
                                  {finger({100, 100}, TouchPhase::Began)},
                                  {500, 500},
                                  false,
                                  false},
                      PointerCase{"finger_lands_beside_it_with_an_element_selected",
                                  true,
                                  {finger({100, 100}, TouchPhase::Began)},
                                  {100, 100},
                                  true,
                                  true},
                      PointerCase{"finger_moves_over_it",
                                  true,
                                  {finger({500, 500}, TouchPhase::Moved)},
                                  {100, 100},
                                  false,
                                  false},
                      PointerCase{
                          "no_finger_on_a_touch_screen", true, {}, {500, 500}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtensionsTest, ListAddsKeepsValuesUniqueAndListRemovesDropsAbsentReferences) {
    std::vector<Vec3> points;
    Extensions::ListAdds(points, Vec3(1, 2, 3));
    Extensions::ListAdds(points, Vec3(1, 2, 3));
    Extensions::ListAdds(points, Vec3(0, 0, 1));
    EXPECT_EQ(points, (std::vector<Vec3>{{1, 2, 3}, {0, 0, 1}}));

    SceneObject& a = scene().createObject("a");
    SceneObject& b = scene().createObject("b");
    std::vector<Ref<SceneObject>> list{a, b};
    // The frame after `destroy` completes the destruction, so the list then holds one live and one
    // dead reference. `c` is created afterwards and was never in the list.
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
    // The order is random and so cannot be checked; sorting shows that no element was lost or
    // doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ExtensionsTest, GetAnimFromListTakesTheLastIdleOrTheFirst) {
    ClipPlayer& first = clipPlayer("first");
    ClipPlayer& second = clipPlayer("second");
    ClipPlayer& third = clipPlayer("third");
    third.play();
    const std::vector<Ref<ClipPlayer>> list{first, second, third};
    // The third player is busy, so the search for the last idle one ends at the second. Once all
    // three play, the first is the fallback.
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
    // The 999 passed in has no effect on the reward. With an empty list, below, nothing is paid
    // and nothing throws.
    EXPECT_EQ(UiManager::TotalCoins(), before + 15);
    EXPECT_TRUE(player.isPlaying());
    Extensions::PlayRealAnim(std::vector<Ref<ClipPlayer>>{}, 5);
    EXPECT_EQ(UiManager::TotalCoins(), before + 15);
}

TEST_F(ExtensionsTest, CoinHelpersMoveTheTotalAndTheHighScore) {
    // The total starts at 100, so taking 150 leaves -50: it is not held at zero. Adding 50 brings
    // it to 0, which the high score and reward checks below build on.
    Extensions::ScoreAdder(-150);
    EXPECT_EQ(UiManager::TotalCoins(), -50);
    Extensions::ScoreAdder(50);
    SceneObject& badge = scene().createObject("badge");
    game.prefs().setInt(keys::HighCoins, 0);
    Extensions::GetHighScore(badge, true); // equal counts as a new high score
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_TRUE(game.prefs().hasKey(keys::HighCoins));
    // The flag works the opposite way to what one may expect: with a total of 0 against a high
    // score of 0, true left the badge hidden and false shows it.
    Extensions::GetHighScore(badge, false);
    EXPECT_TRUE(badge.activeSelf());
    const int reward = Extensions::ScoreAdd(1.0f);
    // The reward is random, between 2 + 100 + 30 = 132 and 3 + 149 + 49 = 201. As the total was 0
    // before, it must now equal the reward exactly.
    EXPECT_GE(reward, 2 + 100 + 30);
    EXPECT_LE(reward, 3 + 149 + 49);
    EXPECT_EQ(UiManager::TotalCoins(), reward);
}

TEST_F(ExtensionsTest, RandomNumNeverRepeatsTheStoredLevel) {
    // The stored level is the value the draw has to skip. The upper bound 4 is exclusive, which
    // leaves 0, 1 and 3.
    game.prefs().setInt(keys::Level, 2);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        ++seen[Extensions::RandomNum(0, 4)];
    }
    EXPECT_EQ(seen.count(2), 0u);
    for (int level : {0, 1, 3}) {
        // 3000 draws over three values give about 1000 each, with a standard deviation near 26, so
        // a margin of 120 passes an even draw almost surely but fails one that hands the skipped
        // level's share to a neighbour.
        EXPECT_NEAR(seen[level], 1000, 120) << level;
    }
}

TEST_F(ExtensionsTest, WaitOfZeroCallsAfterThePhysicsStepNotInTheSameFrame) {
    int calls = 0;
    // Even a zero wait is deferred: the count is still 0 right after the call and after one frame,
    // and 1 two frames later. The callback holds `calls` by reference, so it must run before the
    // test ends.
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
    // The near object at distance 1 is inactive, so the one at distance 5 wins. With both inactive
    // the result is null, which callers must handle.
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
    // The list is the helper's memory between calls: the first call, 3 units away, swaps the
    // material and records the renderer. The second, 30 units away, finds it no longer near, puts
    // the original back and removes it, so both calls must get the same list.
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
