/*
 * Builds the subsystems around one scene, makes the engine reachable through current(), and drives
 * everything frame by frame. start() loads the scene with the builder set beforehand; each frame()
 * then moves the clock and input on, runs the game's hooks in between the subsystems, and leaves
 * destruction and reloading until the hooks are done. Engines may be nested: each remembers the
 * one before it and puts it back when destroyed, so they must end in reverse order.
 */
#include "platform/engine/engine.h"

#include <stdexcept>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio_mixer.h"
#include "platform/input/input.h"
#include "platform/input/touch_simulator.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/render/render_settings.h"
#include "platform/services/analytics_client.h"
#include "platform/services/haptics.h"
#include "platform/services/web_requests.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace brawn {

namespace {
Engine*& currentEngine() {
    static Engine* engine = nullptr;
    return engine;
}
} // namespace

// Defaulted here, where the back-end headers are included: destroying a unique_ptr needs the
// complete type, which the header only forward-declares.
EngineServices::EngineServices() = default;
EngineServices::~EngineServices() = default;
EngineServices::EngineServices(EngineServices&&) noexcept = default;
EngineServices& EngineServices::operator=(EngineServices&&) noexcept = default;

EngineServices EngineServices::recording() {
    EngineServices s;
    s.prefs = std::make_unique<MemoryPreferenceStore>();
    s.mixer = std::make_unique<SilentMixer>();
    s.haptics = std::make_unique<RecordingHaptics>();
    s.analytics = std::make_unique<RecordingAnalytics>();
    s.web = std::make_unique<ScriptedWebRequests>();
    return s;
}

Engine::Engine(EngineServices services, std::uint64_t seed)
    : services_(std::move(services)), random_(seed), input_(std::make_unique<Input>()),
      touchSimulator_(std::make_unique<TouchSimulator>()),
      renderSettings_(std::make_unique<RenderSettings>()),
      tweens_(std::make_unique<TweenSystem>(random_, errors_)) {
    // Checked before the engine makes itself current, so a refused construction leaves the
    // previous engine in place.
    if (!services_.prefs || !services_.mixer || !services_.haptics || !services_.analytics ||
        !services_.web) {
        throw std::invalid_argument("the engine needs every service back-end");
    }
    previous_ = currentEngine();
    // Set before the scene is built, so current() already answers while the scene and its
    // subsystems are constructed.
    currentEngine() = this;
    scene_ = std::make_unique<Scene>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*scene_);
    animation_ = std::make_unique<AnimationSystem>(*scene_);
    ui_ = std::make_unique<UiSystem>(*scene_);
}

Engine::~Engine() {
    // The scene goes first: its components may still reach the subsystems while they end.
    ui_.reset();
    animation_.reset();
    physics_.reset();
    scene_.reset();
    errors_.summarize();
    currentEngine() = previous_;
}

Engine& Engine::current() {
    if (!currentEngine()) {
        throw std::logic_error("no engine is running");
    }
    return *currentEngine();
}

void Engine::start() {
    if (builder_) {
        scene_->load(builder_);
    }
}

void Engine::frame(double realFrameTime) {
    time_.beginFrame(realFrameTime);
    input_->beginFrame();
    touchSimulator_->update(*input_, time_.unscaledDeltaTime());
    // The pollers run the game's callbacks.
    errors_.guarded({}, "web request callback", [this] { services_.web->poll(); });
    errors_.guarded({}, "analytics callback", [this] { services_.analytics->poll(); });

    scene_->runFirstFrames();
    const int steps = time_.takePhysicsSteps();
    for (int i = 0; i < steps; ++i) {
        time_.beginPhysicsStep();
        scene_->runPhysicsStep();
        physics_->step(Time::fixedStep);
        scene_->sequences().afterPhysicsStep();
        time_.endPhysicsStep();
    }

    ui_->processPointer(*input_);
    // A second pass, for objects that came up during the physics steps or pointer handling: they
    // get their first frame before the frame hooks run.
    scene_->runFirstFrames();
    scene_->runFrame();
    scene_->sequences().afterFrame();
    tweens_->update(time_.deltaTime());
    animation_->update(time_.deltaTime());
    scene_->runAfterFrame();

    scene_->sequences().atEndOfFrame();
    scene_->applyDestroys();
    if (scene_->reloadRequested()) {
        reload();
    }
    // What the frame stored is reported as it reaches the disk.
    services_.prefs->poll();
}

void Engine::run(double seconds, double frameTime) {
    // The margin absorbs rounding in the summed frame times, which could otherwise leave the clock
    // a hair short and add a frame.
    const double end = time_.realtimeSinceStartup() + seconds - 1e-9;
    while (time_.realtimeSinceStartup() < end) {
        frame(frameTime);
    }
}

void Engine::reload() {
    // Told while the names in it still belong to the scene that failed.
    errors_.summarize();
    scene_->unload();
    // Tweens, physics and UI state of the old scene are cleared before the builder runs again, so
    // that none carries over.
    tweens_->killAll();
    physics_->reset();
    ui_->reset();
    scene_->load(builder_);
}

} // namespace brawn
