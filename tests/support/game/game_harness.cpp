/*
 * Runs the game on an engine with recording services and sorts the process-wide trace into lists
 * that tests read. Each launch drops the old engine, builds one from the kept settings and frame
 * times, installs the trace sink and only then loads the scene, so traces from loading are
 * recorded too. The lists belong to this object, not the engine, and keep growing across
 * relaunches until clearRecords().
 */
#include "support/game/game_harness.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/ui/button.h"

namespace brawn::test {

GameHarness::GameHarness() : GameHarness(std::make_unique<MemoryPreferenceStore>()) {}

GameHarness::GameHarness(std::unique_ptr<PreferenceStore> store) {
    launch(std::move(store));
}

GameHarness::GameHarness(Settings settings)
    : GameHarness(std::make_unique<MemoryPreferenceStore>(), std::move(settings)) {}

GameHarness::GameHarness(std::unique_ptr<PreferenceStore> store, Settings settings)
    : settings_(std::move(settings)) {
    launch(std::move(store));
}

GameHarness::~GameHarness() {
    // The sink captures this, so it goes before the members it writes to.
    Trace::setSink({});
    harness_.reset();
}

void GameHarness::launch(std::unique_ptr<PreferenceStore> store) {
    // On a relaunch the previous sink is still set; removing it first keeps the old engine's
    // teardown out of the records.
    Trace::setSink({});
    harness_.reset();
    EngineServices services = EngineServices::recording();
    services.prefs = std::move(store);
    // Copied rather than moved, because the next relaunch needs the settings again.
    services.settings = settings_;
    harness_ =
        std::make_unique<EngineHarness>(std::move(services), EngineHarness::defaultSeed, &errors_);
    harness_->setFrameTimes(frameTimes_);
    Trace::setSink([this](std::string_view type, nlohmann::json fields) {
        if (type == "event") {
            events_.push_back(fields["name"].get<std::string>());
        } else if (type == "load") {
            loads_.push_back(fields["area"].get<std::string>());
            // The fallback to an empty string keeps this list index for index in step with loads_.
            loadedCharacters_.push_back(fields.value("character", std::string()));
        } else if (type == "state") {
            states_.push_back(fields["state"].get<std::string>());
        } else if (type == "text") {
            texts_[fields["object"].get<std::string>()].push_back(
                fields["text"].get<std::string>());
        }
    });
    harness_->load(content::buildScene);
}

// The store is copied before launch() destroys the engine that holds it. With any other store type
// the reference cast throws std::bad_cast.
void GameHarness::relaunch() {
    // The progress outlives the engine that wrote it, as the file on the device does.
    auto store = std::make_unique<MemoryPreferenceStore>(
        dynamic_cast<const MemoryPreferenceStore&>(engine().prefs()));
    launch(std::move(store));
}

void GameHarness::setFrameTimes(std::vector<double> pattern) {
    // The harness gets its copy before the move empties pattern; the kept one serves later
    // launches.
    harness_->setFrameTimes(pattern);
    frameTimes_ = std::move(pattern);
}

const RecordingAnalytics& GameHarness::analytics() {
    return dynamic_cast<const RecordingAnalytics&>(engine().analytics());
}

const RecordingHaptics& GameHarness::haptics() {
    return dynamic_cast<const RecordingHaptics&>(engine().haptics());
}

bool GameHarness::runUntil(const std::function<bool()>& done, double seconds) {
    const double end = engine().time().realtimeSinceStartup() + seconds;
    // The condition is tested before the deadline, so one that already holds runs no frame, and
    // one met by the last frame still counts. With seconds at 0 it is tested once.
    while (!done()) {
        if (engine().time().realtimeSinceStartup() >= end) {
            return false;
        }
        harness_->frame();
    }
    return true;
}

void GameHarness::click(const std::string& name) {
    SceneObject* object = scene().find(name);
    // A failed assertion returns from click() only; the calling test carries on.
    ASSERT_NE(object, nullptr) << "no active object named " << name;
    Button* button = object->getComponent<Button>();
    ASSERT_NE(button, nullptr) << name << " has no button";
    button->invokeClick();
}

const std::vector<std::string>& GameHarness::textsOf(const std::string& name) {
    // A name not seen yet gets an empty list. Map references survive later insertions, so the
    // result stays valid until clearRecords().
    return texts_[name];
}

void GameHarness::clearRecords() {
    events_.clear();
    loads_.clear();
    loadedCharacters_.clear();
    states_.clear();
    texts_.clear();
}

} // namespace brawn::test
