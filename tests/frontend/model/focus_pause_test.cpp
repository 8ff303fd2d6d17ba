/*
 * Being minimised and losing focus are two separate reasons to hold the game, and these tests
 * check how they combine. The setters note a reason, and the following `update` applies it to the
 * engine's time scale and its mixer. The engine runs on recording services, so the tests can read
 * the effect directly.
 */
#include <gtest/gtest.h>

#include "frontend/window/focus_pause.h"
#include "platform/audio/recording_mixer.h"

#include "support/engine_harness.h"

namespace brawn::frontend {
namespace {

class FocusPauseTest : public ::testing::Test {
protected:
    FocusPauseTest() : harness_(services()) {}

    // Static, as it runs while the members are still being built. The mixer it installs is what
    // makes the cast in `mixer()` valid.
    static EngineServices services() {
        EngineServices s = EngineServices::recording();
        s.mixer = std::make_unique<RecordingMixer>();
        return s;
    }
    RecordingMixer& mixer() { return static_cast<RecordingMixer&>(harness_.engine().mixer()); }
    Time& time() { return harness_.time(); }
    void update() { pause_.update(harness_.engine()); }

    test::EngineHarness harness_;
    FocusPause pause_;
};

TEST_F(FocusPauseTest, MinimisingOrLosingFocusHoldsTimeAndSound) {
    // Both rounds use the same `pause_` and engine, so the second also shows that the first
    // release left nothing behind.
    for (const bool minimise : {true, false}) {
        time().setTimeScale(0.45f);
        if (minimise) {
            pause_.setMinimized(true);
        } else {
            pause_.setFocused(false);
        }
        update();
        EXPECT_TRUE(pause_.held());
        EXPECT_EQ(time().timeScale(), 0);
        EXPECT_TRUE(mixer().paused());

        pause_.setMinimized(false);
        pause_.setFocused(true);
        update();
        EXPECT_FALSE(pause_.held());
        EXPECT_EQ(time().timeScale(), 0.45f);
        EXPECT_FALSE(mixer().paused());
    }
}

TEST_F(FocusPauseTest, BothReasonsMustGoBeforeTheGameGoesOn) {
    pause_.setMinimized(true);
    pause_.setFocused(false);
    update();
    pause_.setMinimized(false);
    update();
    EXPECT_TRUE(pause_.held());
    pause_.setFocused(true);
    update();
    EXPECT_FALSE(pause_.held());
}

TEST_F(FocusPauseTest, ATimeScaleTheGameSetsWhileHeldWaitsForTheReturn) {
    pause_.setFocused(false);
    update();
    time().setTimeScale(2.0f);
    update();
    // The update takes 2.0 as the scale to return to and puts the running scale back to 0.
    EXPECT_EQ(time().timeScale(), 0);
    pause_.setFocused(true);
    update();
    EXPECT_EQ(time().timeScale(), 2.0f);
    // Three updates ran but two Pause records are expected: an update need not add one.
    EXPECT_EQ(mixer().count(RecordingMixer::Kind::Pause), 2);
}

} // namespace
} // namespace brawn::frontend
