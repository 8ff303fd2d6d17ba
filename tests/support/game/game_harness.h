#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/preference_store.h"
#include "platform/services/analytics_client.h"
#include "platform/services/haptics.h"
#include "platform/settings/settings.h"

#include "support/engine_harness.h"
#include "support/error_watch.h"

namespace brawn::test {

// The whole game, built from the content, on the virtual clock with an in-memory store that
// outlives launches: relaunch() starts the game again on the same progress. The test fails on
// any engine error or error log line of any launch that it did not declare with expectError.
class GameHarness {
public:
    GameHarness();
    // The game on a store of the test's own (relaunch() needs the in-memory one).
    explicit GameHarness(std::unique_ptr<PreferenceStore> store);
    // `settings` are what a settings file would give, for this launch and every relaunch.
    explicit GameHarness(Settings settings);
    GameHarness(std::unique_ptr<PreferenceStore> store, Settings settings);
    ~GameHarness();

    EngineHarness& harness() { return *harness_; }
    Engine& engine() { return harness_->engine(); }
    Scene& scene() { return harness_->scene(); }
    PreferenceStore& prefs() { return engine().prefs(); }
    const RecordingAnalytics& analytics();
    const RecordingHaptics& haptics();

    void frames(int count) { harness_->frames(count); }
    // The frame times of this launch and of every relaunch (see EngineHarness).
    void setFrameTimes(std::vector<double> pattern);
    void run(double seconds) { harness_->run(seconds); }
    // Frames until `done` holds or `seconds` have passed; returns whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds);

    // A fresh launch of the game that keeps the stored progress.
    void relaunch();
    // The test provokes errors whose text contains `part` on purpose: exactly `times` of them,
    // or at least one, over all launches.
    void expectError(std::string part, std::optional<int> times = std::nullopt) {
        errors_.expect(std::move(part), times);
    }
    // Presses the active button of the object with that name, as the runner's click does.
    void click(const std::string& name);
    // Every text a label of that name has shown, in order.
    const std::vector<std::string>& textsOf(const std::string& name);
    // Names of the trace's scene events, in order.
    const std::vector<std::string>& events() const { return events_; }
    // Areas opened so far, in order.
    const std::vector<std::string>& loads() const { return loads_; }
    // The character each of them showed as it opened ("" for an area without one).
    const std::vector<std::string>& loadedCharacters() const { return loadedCharacters_; }
    // The states entered so far, in order.
    const std::vector<std::string>& states() const { return states_; }
    void clearRecords();

private:
    static Settings withoutProbe() {
        Settings settings;
        settings.probeAddress.clear();
        return settings;
    }
    void launch(std::unique_ptr<PreferenceStore> store);
    ErrorWatch errors_; // outlives every launch
    // Tests probe the connection only when they ask for it.
    Settings settings_ = withoutProbe();
    std::unique_ptr<EngineHarness> harness_;
    std::vector<double> frameTimes_{EngineHarness::frameTime};
    std::vector<std::string> events_, loads_, loadedCharacters_, states_;
    std::map<std::string, std::vector<std::string>> texts_;
};

} // namespace brawn::test
