#include "app/windowed/windowed_services.h"

#include "app/runner/profile_store.h"
#include "app/runner/settings_file.h"
#include "frontend/audio/sdl_audio_mixer.h"
#include "frontend/haptics/rumble_haptics.h"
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
        Log::warning(std::string("analytics stay in memory this time: ") + e.what());
        return std::make_unique<RecordingAnalytics>();
    }
}

} // namespace

EngineServices windowedServices(const std::filesystem::path& dataDir) {
    EngineServices services;
    services.settings = loadSettings(dataDir);
    services.prefs = openProfileStore(dataDir);
    services.analytics = openAnalytics(dataDir, services.settings);
    services.web = std::make_unique<CurlWebRequests>();
    services.mixer = frontend::openAudioMixer();
    services.haptics = std::make_unique<frontend::RumbleHaptics>();
    return services;
}

} // namespace brawn::app
