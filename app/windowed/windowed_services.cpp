/*
 * Builds the back-ends that the windowed game runs on and starts two of them later.
 * windowedServices moves ownership of every back-end into the returned EngineServices and leaves
 * plain pointers to the mixer and the rumble in AfterFirstFrame. Those pointers own nothing, so
 * start() must come after windowedServices and while the two objects still live.
 */
#include "app/windowed/windowed_services.h"

#include "app/runner/profile_store.h"
#include "app/runner/settings_file.h"
#include "content/audio/sound_bank.h"
#include "frontend/audio/sdl_audio_mixer.h"
#include "frontend/haptics/rumble_haptics.h"
#include "platform/audio/deferred_mixer.h"
#include "platform/core/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/curl_web_requests.h"
#include "platform/services/queued_analytics.h"

namespace brawn::app {

namespace {

std::unique_ptr<AnalyticsClient> openAnalytics(const std::filesystem::path& dataDir,
                                               const Settings& settings) {
    QueuedAnalytics::Options options;
    options.queueFile = dataDir / "analytics.db";
    options.endpoint = settings.analyticsEndpoint;
    try {
        return std::make_unique<QueuedAnalytics>(std::move(options));
    } catch (const std::exception& e) {
        // Only the queue is given up: the warning is logged and the game goes on with the
        // in-memory client.
        Log::warning(std::string("analytics stay in memory this time: ") + e.what());
        return std::make_unique<RecordingAnalytics>();
    }
}

} // namespace

void AfterFirstFrame::start() const {
    sound->startOpening();
    rumble->open();
}

EngineServices windowedServices(const std::filesystem::path& dataDir, AfterFirstFrame& later) {
    EngineServices services;
    services.settings = loadSettings(dataDir);
    services.prefs = openProfileStore(dataDir);
    // Needs the settings loaded above, since the endpoint is read from them.
    services.analytics = openAnalytics(dataDir, services.settings);
    services.web = std::make_unique<CurlWebRequests>();
    auto rumble = std::make_unique<frontend::RumbleHaptics>(false);
    // Taken before the move, which leaves `rumble` null.
    later.rumble = rumble.get();
    services.haptics = std::move(rumble);
    // The device is handed over only after synthesis has returned.
    auto mixer = std::make_unique<DeferredMixer>([] {
        std::unique_ptr<AudioMixer> device = frontend::openAudioMixerOnOwnThread();
        content::SoundBank::synthesise();
        return device;
    });
    later.sound = mixer.get();
    services.mixer = std::move(mixer);
    return services;
}

} // namespace brawn::app
