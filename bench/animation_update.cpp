/*
 * Times the animation system on a crowd of animated bodies, without the rest of a frame.
 * crowdController builds one state machine that all the bodies share, and animationUpdate fills a
 * scene with them, runs one full frame untimed and then times the animation update alone.
 */
#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace brawn {
namespace {

// A crowd member: a body with a head and two arms, a sway layer driven by "point" and a face
// layer, the shape of the game's crowd and fighters.
std::shared_ptr<const AnimatorController> crowdController() {
    // A "point" of 0 leads to Idle and anything above 0 to Cheer; a negative value would match
    // neither transition.
    return AnimatorControllerBuilder("Crowd")
        .intParameter("point")
        .state("Idle", 2.0f, true,
               [](PoseContext& pose) {
                   // The factor is 2π, a full swing as time goes from 0 to 1: at 0.25 sway is 1,
                   // so the arms stand at 30 and -30 degrees.
                   const float sway = std::sin(pose.time() * 6.2831853f);
                   pose.setEulerAngles("", {0, sway * 10.0f, 0});
                   pose.setEulerAngles("ArmL", {sway * 30.0f, 0, 0});
                   pose.setEulerAngles("ArmR", {-sway * 30.0f, 0, 0});
               })
        .state("Cheer", 0.5f, true,
               [](PoseContext& pose) {
                   pose.setPosition("Head", {0, 1.6f + pose.time() * 0.1f, 0});
                   pose.setEulerAngles("ArmL", {-150, 0, 0});
                   pose.setEulerAngles("ArmR", {-150, 0, 0});
               })
        .anyStateTransition("Cheer")
        .when("point", Condition::Greater, 0)
        .anyStateTransition("Idle")
        .when("point", Condition::Equals, 0)
        .layer("Face")
        .state("Blink", 3.0f, true,
               [](PoseContext& pose) {
                   // Scales the head while Cheer moves it, so the two layers never write the same
                   // property.
                   pose.setScale("Head", {1, pose.time() > 0.95f ? 0.9f : 1.0f, 1});
               })
        .build();
}

// One animation update of `range(0)` crowd members, each with a looping clip player too.
void animationUpdate(benchmark::State& state) {
    Engine engine(EngineServices::recording());
    const auto controller = crowdController();
    const auto bob =
        std::make_shared<AnimationClip>("Bob", 1.0f, true, [](SceneObject& o, float t) {
            o.transform().setLocalPosition({0, t * 0.1f, 0});
        });
    const int count = static_cast<int>(state.range(0));
    // Captures the controller, the clip and the count by reference, so they must be alive whenever
    // the scene is built.
    engine.setSceneBuilder([&](Scene& scene) {
        for (int i = 0; i < count; ++i) {
            SceneObject& body = scene.createObject("Member" + std::to_string(i));
            // These names must match the ones the poses write to.
            for (const char* bone : {"Head", "ArmL", "ArmR"}) {
                scene.createObject(bone, &body);
            }
            Animator& animator = body.addComponent<Animator>(controller);
            // Mixes the states: of 100 members, 34 get 0 and idle, while 66 get 1 or 2 and cheer.
            animator.setInteger("point", i % 3);
            SceneObject& sign = scene.createObject("Sign", &body);
            ClipPlayer& player = sign.addComponent<ClipPlayer>();
            player.addClip(bob);
            player.setPlayAutomatically(true);
        }
    });
    engine.start();
    engine.frame(1.0 / 60.0);
    for (auto _ : state) {
        engine.animation().update(1.0f / 60.0f);
    }
    // Counts members rather than updates, so the rates for 100 and 500 can be compared directly.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(animationUpdate)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brawn

BENCHMARK_MAIN();
