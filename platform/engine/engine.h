#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/error_reporter.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/settings/settings.h"
#include "platform/time/time.h"

namespace brawn {

class AnalyticsClient;
class AnimationSystem;
class AudioMixer;
class Haptics;
class Input;
class PhysicsWorld;
class PreferenceStore;
class TouchSimulator;
class TweenSystem;
class UiSystem;
class WebRequests;
struct RenderSettings;

// The back-ends the engine talks to outside the process.
struct EngineServices {
    EngineServices();
    ~EngineServices();
    EngineServices(EngineServices&&) noexcept;
    EngineServices& operator=(EngineServices&&) noexcept;

    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AudioMixer> mixer;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<WebRequests> web;
    // What the player or operator set (the probe address among them); neutral by default.
    Settings settings;

    // An in-memory store, no sound, and recording haptics, analytics and web requests.
    static EngineServices recording();
};

// The engine: one scene, the clock, the subsystems and the frame loop that drives them. There
// is one engine at a time; static helpers of the game reach it through current().
class Engine {
public:
    explicit Engine(EngineServices services, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    static Engine& current();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    const TouchSimulator& touchSimulator() const { return *touchSimulator_; }
    PhysicsWorld& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    TweenSystem& tweens() { return *tweens_; }
    UiSystem& ui() { return *ui_; }
    RenderSettings& renderSettings() { return *renderSettings_; }
    Screen& screen() { return screen_; }
    AudioMixer& mixer() { return *services_.mixer; }
    PreferenceStore& prefs() { return *services_.prefs; }
    Haptics& haptics() { return *services_.haptics; }
    AnalyticsClient& analytics() { return *services_.analytics; }
    WebRequests& web() { return *services_.web; }
    const Settings& settings() const { return services_.settings; }

    // The content that builds the scene, on the first load and on every reload.
    void setSceneBuilder(Scene::Builder builder) { builder_ = std::move(builder); }
    // The first load of the scene.
    void start();
    // One frame of `realFrameTime` seconds: input, physics steps, frame hooks, sequences,
    // tweens, animation, end of frame, then the queued destruction and reload.
    void frame(double realFrameTime);
    // Frames of `frameTime` until `seconds` of real time have passed.
    void run(double seconds, double frameTime = 1.0 / 60.0);

    // Code the engine called failed (`moment` tells what ran, for the object of that name): the
    // failure is counted and logged once, and the frame goes on.
    void reportError(std::string_view object, std::string_view moment, std::string_view message) {
        errors_.report(object, moment, message);
    }
    ErrorReporter& errors() { return errors_; }
    const ErrorReporter& errors() const { return errors_; }
    // Every failure reported so far, each repeat included.
    std::int64_t errorCount() const { return errors_.count(); }

private:
    void reload();

    ErrorReporter errors_;
    EngineServices services_;
    Time time_;
    Random random_;
    Screen screen_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TouchSimulator> touchSimulator_;
    std::unique_ptr<RenderSettings> renderSettings_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<UiSystem> ui_;
    Scene::Builder builder_;
    Engine* previous_ = nullptr;
};

} // namespace brawn
