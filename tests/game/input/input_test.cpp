/*
 * Checks how pointer input reaches the game: the mouse standing in for a touch, real touches
 * passed through, and drags turned into directions. Input is set on the engine and, for touches
 * and the mouse, becomes visible after a frame; drag events are handed straight to a
 * DragController, which reports to its listeners at once.
 */
#include <gtest/gtest.h>

#include "game/flow/ui_manager.h"
#include "game/input/drag_controller.h"
#include "game/input/input_controller.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Brings the game into training and into play, which the moving-status test relies on.
    void SetUp() override { game.frames(2); }
    test::GameHarness game;
    Input& input() { return game.engine().input(); }
};

TEST_F(InputTest, WithoutATouchScreenTheMouseMakesTheOnlyTouch) {
    EXPECT_EQ(InputController::TouchCount(), 0);
    EXPECT_TRUE(InputController::Touches().empty());
    // With no button held there is no touch to return, whatever the index.
    EXPECT_THROW(InputController::GetTouch(0), std::out_of_range);
    input().setMousePosition({100, 200});
    input().setMouseButton(0, true);
    game.frames(1);
    ASSERT_EQ(InputController::TouchCount(), 1);
    EXPECT_EQ(InputController::Touches().size(), 1u);
    // While the mouse stands in for the touch the index is ignored, so 3 gives the same touch as
    // 0.
    EXPECT_EQ(InputController::GetTouch(3).position, Vec2(100, 200));
    EXPECT_EQ(InputController::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(InputController::GetMouseButtonDown(0));
}

TEST_F(InputTest, ATouchScreenPassesItsTouchesThrough) {
    input().setTouchSupported(true);
    input().setTouches({Touch{4, {1, 2}}, Touch{5, {3, 4}}});
    game.frames(1);
    EXPECT_EQ(InputController::TouchCount(), 2);
    // The argument is a position in the list, not a finger id: position 1 holds finger 5.
    EXPECT_EQ(InputController::GetTouch(1).fingerId, 5);
}

struct DragCase {
    TypeOfControls controls;
    Vec2 move;
    Vec3 direction;
};

// Not derived from InputTest, so its test builds and starts a harness of its own.
class DragDirectionTest : public ::testing::TestWithParam<DragCase> {};

// The move is scaled to length 1 before the barred axis is dropped. {-30, 40} has length 50 and
// becomes {-0.6, 0.8}, so OnlyHorizontal gives x = -0.6, not -1. UniDirectional puts the vertical
// part on z, OnlyVertical on y, and a move of zero length gives zero.
TEST_P(DragDirectionTest, KeepsOnlyTheAllowedAxes) {
    test::GameHarness game;
    game.frames(1);
    DragController& drag = game.scene().createObject("drag").addComponent<DragController>();
    drag.typeControls = GetParam().controls;
    // Starts at a value that no case expects, so a listener that is not called fails even where
    // zero is expected.
    Vec3 fired{9};
    drag.mainDrag.addListener([&](Vec3 d) { fired = d; });
    drag.onBeginDrag(PointerEvent{0, {100, 100}});
    drag.onDrag(PointerEvent{0, Vec2(100, 100) + GetParam().move});
    EXPECT_NEAR(fired.x, GetParam().direction.x, 1e-5f);
    EXPECT_NEAR(fired.y, GetParam().direction.y, 1e-5f);
    EXPECT_NEAR(fired.z, GetParam().direction.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragDirectionTest,
    ::testing::Values(DragCase{TypeOfControls::UniDirectional, {0, 50}, {0, 0, 1}},
                      DragCase{TypeOfControls::UniDirectional, {50, 0}, {1, 0, 0}},
                      DragCase{TypeOfControls::OnlyHorizontal, {0, 50}, {0, 0, 0}},
                      DragCase{TypeOfControls::OnlyHorizontal, {-30, 40}, {-0.6f, 0, 0}},
                      DragCase{TypeOfControls::OnlyVertical, {30, 40}, {0, 0.8f, 0}},
                      DragCase{TypeOfControls::UniDirectional, {0, 0}, {0, 0, 0}}));

TEST_F(InputTest, ADragControlRejectsAnUnknownKindAndStopsOnlyInPlay) {
    DragController& drag = game.scene().createObject("drag").addComponent<DragController>();
    drag.typeControls = static_cast<TypeOfControls>(7);
    int fired = 0;
    drag.mainDrag.addListener([&](Vec3) { ++fired; });
    drag.onBeginDrag(PointerEvent{0, {0, 0}});
    // The kind is checked before the listeners are told, so the count stays at 0.
    EXPECT_THROW(drag.onDrag(PointerEvent{0, {10, 0}}), std::out_of_range);
    EXPECT_EQ(fired, 0);

    drag.directionMain = {1, 0, 0};
    ASSERT_TRUE(UiManager::IsPlaying());
    // True leaves the direction as it is; only false clears it.
    drag.SetMovingStatus(true);
    EXPECT_EQ(drag.directionMain, Vec3(1, 0, 0));
    drag.SetMovingStatus(false);
    EXPECT_EQ(drag.directionMain, Vec3(0));
}

} // namespace
} // namespace brawn
