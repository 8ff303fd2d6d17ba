#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/training/hit_money_canvas.h"
#include "game/training/punch_target.h"
#include "game/training/training_objects.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/sphere_collider.h"
#include "platform/prefs/preference_store.h"

#include "support/game/game_harness.h"

namespace brawn::test {

// The whole game, opened in training, with a stand-in fist that punches the shown target
// whenever the test says so, whatever the fighter's stamina.
class TrainingFixture : public ::testing::Test {
protected:
    GameHarness game;

    // Every hit logs a line for the developer; the tests keep standard error for faults.
    TrainingFixture() { Log::setQuiet(true); }
    ~TrainingFixture() override { Log::setQuiet(false); }

    // Runs until the training area and its shown target have had their first frames.
    void open() { game.frames(3); }
    void relaunch() {
        game.relaunch();
        fist_ = nullptr;
        open();
    }

    TrainingObjects& training() { return *game.scene().findFirst<TrainingObjects>(); }
    SceneObject& targetAt(int index) {
        return *training().trainingObjs.at(static_cast<std::size_t>(index));
    }
    PunchTarget& target(int index) { return *PunchTarget::of(targetAt(index)); }
    PunchTarget& shown() { return target(training().trainObjectNo); }
    std::vector<std::string> shownTargets() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& t : training().trainingObjs) {
            if (t->activeSelf()) {
                names.push_back(t->name());
            }
        }
        return names;
    }

    // The fist enters the shown target's volume for two frames, then leaves it for two;
    // `eachFrame` runs after every frame.
    void hit(int times = 1, const std::string& tag = PunchTarget::punchTag,
             const std::function<void()>& eachFrame = {}) {
        SceneObject& f = fist();
        f.setTag(tag);
        auto frames = [&] {
            for (int i = 0; i < 2; ++i) {
                game.frames(1);
                if (eachFrame) {
                    eachFrame();
                }
            }
        };
        for (int i = 0; i < times; ++i) {
            f.transform().setPosition(shown().transform().position());
            frames();
            f.transform().setPosition(away);
            frames();
        }
    }

    int vibrations(int ms) {
        int n = 0;
        for (const RecordingHaptics::Call& call : game.haptics().calls()) {
            n += call.kind == "vibrate" && call.milliseconds == ms ? 1 : 0;
        }
        return n;
    }
    int stored(const char* key) { return game.prefs().getInt(key, -1); }
    int popUps() { return static_cast<int>(game.scene().findAll<HitMoneyCanvas>(true).size()); }

private:
    static constexpr Vec3 away{0, -50, 0};

    SceneObject& fist() {
        if (!fist_) {
            fist_ = &game.scene().createObject("TestFist");
            fist_->transform().setPosition(away);
            fist_->addComponent<SphereCollider>(0.1f).setTrigger(true);
        }
        return *fist_;
    }

    SceneObject* fist_ = nullptr;
};

} // namespace brawn::test
