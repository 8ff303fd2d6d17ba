/*
 * Window events can arrive faster than frames, and these tests fix how the queue spreads them out
 * so that a press and its release are both seen. Each test queues events, calls `frame` and reads
 * the `Input`, often over several frames, because an event the queue defers shows up in a later
 * one. Mouse, keys and fingers share the one queue, so their order is kept between them too.
 */
#include <gtest/gtest.h>

#include "frontend/input/input_queue.h"
#include "platform/input/input.h"

namespace brawn::frontend {
namespace {

constexpr float dt = 1.0f / 60.0f;

// The queue feeding an input, one frame at a time as the engine would see it.
class InputQueueTest : public ::testing::Test {
protected:
    void frame() {
        queue_.applyFrame(input_, dt);
        input_.beginFrame();
    }

    InputQueue queue_;
    Input input_;
};

TEST_F(InputQueueTest, AClickQuickerThanAFrameIsHeldOneFrameAndReleasedTheNext) {
    queue_.mouseMoved({10, 20});
    queue_.mouseButton(0, true, {30, 40});
    queue_.mouseButton(0, false, {30, 40});
    // The move and the press both apply now, leaving the pointer at the press. The release would
    // change the same button twice in one frame, so it stays queued.
    frame();
    EXPECT_TRUE(input_.mouseButtonDown(0));
    EXPECT_EQ(input_.mousePosition(), Vec2(30, 40));
    frame();
    EXPECT_TRUE(input_.mouseButtonUp(0));
    EXPECT_FALSE(queue_.pending());
}

TEST_F(InputQueueTest, EventsAfterADeferredOneWaitWithIt) {
    queue_.key("t", true);
    queue_.key("t", false);
    queue_.mouseMoved({5, 5});
    frame();
    EXPECT_TRUE(input_.keyDown("t"));
    // The move came after the deferred release, so it waits as well. Letting it overtake would
    // show the pointer at a place it reached after the key was up.
    EXPECT_EQ(input_.mousePosition(), Vec2(0));
    frame();
    EXPECT_TRUE(input_.keyUp("t"));
    EXPECT_EQ(input_.mousePosition(), Vec2(5, 5));
}

// A second change defers when it concerns the same button or key, so three separate ones fit in a
// frame.
TEST_F(InputQueueTest, DifferentButtonsAndKeysChangeInTheSameFrame) {
    queue_.mouseButton(0, true, {1, 1});
    queue_.mouseButton(1, true, {1, 1});
    queue_.key("escape", true);
    frame();
    EXPECT_TRUE(input_.mouseButtonDown(0));
    EXPECT_TRUE(input_.mouseButtonDown(1));
    EXPECT_TRUE(input_.keyDown("escape"));
}

TEST_F(InputQueueTest, FingersGoThroughTheirPhasesAndTakeTheLowestFreeId) {
    queue_.fingerDown(900, {10, 10});
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_TRUE(input_.touchSupported());
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Began);
    // The device's id 900 is replaced by a small one, counted from 0.
    EXPECT_EQ(input_.touch(0).fingerId, 0);

    queue_.fingerDown(901, {50, 50});
    queue_.fingerMoved(900, {14, 13});
    frame();
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Moved);
    // From (10, 10) to (14, 13) since the last frame.
    EXPECT_EQ(input_.touch(0).deltaPosition, Vec2(4, 3));
    EXPECT_EQ(input_.touch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input_.touch(1).fingerId, 1);

    queue_.fingerUp(900, {14, 13});
    frame();
    // A lifted finger is still listed for the frame in which it ends, and is gone in the next.
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input_.touch(1).phase, TouchPhase::Stationary);
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    // The index has moved down but the id stays, so a finger must be followed by `fingerId` and
    // not by its place in the list.
    EXPECT_EQ(input_.touch(0).fingerId, 1);
}

TEST_F(InputQueueTest, ATapQuickerThanAFrameBeginsOneFrameAndEndsTheNext) {
    queue_.fingerDown(7, {10, 10});
    queue_.fingerUp(7, {10, 10});
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(InputQueueTest, AMouseClickAfterTouchesMakesTheMouseTheFingerAgain) {
    queue_.fingerDown(1, {0, 0});
    frame();
    EXPECT_TRUE(input_.touchSupported());
    // The click turns touch support off again, so code that asks for it goes back to reading the
    // mouse.
    queue_.mouseButton(0, true, {0, 0});
    frame();
    EXPECT_FALSE(input_.touchSupported());
}

} // namespace
} // namespace brawn::frontend
