#include "platform/services/browser_analytics.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <emscripten/emscripten.h>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

// The page keeps the queue in its storage as {id, status, label, timestamp}, oldest first.
// clang-format off
EM_JS(char*, brawn_analytics_snapshot, (), {
    const storage = Module.brawnStorage;
    const text = JSON.stringify(storage ? storage.events : []);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

// clang-format off
EM_JS(void, brawn_analytics_put, (const char* event), {
    if (Module.brawnStorage)
        Module.brawnStorage.putEvent(JSON.parse(UTF8ToString(event)));
});
// clang-format on

// clang-format off
EM_JS(void, brawn_analytics_remove_through, (double id), {
    if (Module.brawnStorage)
        Module.brawnStorage.removeEventsThrough(id);
});
// clang-format on

namespace brawn {

namespace {

struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

// UTC, to the millisecond: "2024-05-01T12:00:00.123Z".
std::string timestampNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return std::string(text, length) + "." + std::to_string(1000 + millis).substr(1) + "Z";
}

BrowserAnalytics::Options checked(BrowserAnalytics::Options options) {
    if (options.batchSize < 1) {
        throw std::invalid_argument("analytics batch size must be at least 1");
    }
    if (options.capacity < 1) {
        throw std::invalid_argument("analytics queue capacity must be at least 1");
    }
    return options;
}

} // namespace

BrowserAnalytics::BrowserAnalytics(Options options)
    : options_(checked(std::move(options))), fetch_(options_.timeouts) {
    const std::unique_ptr<char, FreeText> snapshot(brawn_analytics_snapshot());
    const nlohmann::json stored = nlohmann::json::parse(snapshot.get(), nullptr, false);
    if (!stored.is_array()) {
        return;
    }
    for (const auto& e : stored) {
        if (e.is_object() && e.value("id", nlohmann::json()).is_number() &&
            e.value("status", nlohmann::json()).is_string() &&
            e.value("label", nlohmann::json()).is_string() &&
            e.value("timestamp", nlohmann::json()).is_string()) {
            queue_.push_back({e["id"].get<double>(), e["status"], e["label"], e["timestamp"]});
        }
    }
    std::sort(queue_.begin(), queue_.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    if (!queue_.empty()) {
        nextId_ = queue_.back().id + 1;
    }
}

void BrowserAnalytics::doSend(ProgressionStatus status, const std::string& label) {
    Entry entry{nextId_++, toString(status), label, timestampNow()};
    // A label that is not valid UTF-8 is kept with replacement characters rather than thrown on.
    const std::string json = nlohmann::json{
        {"id", entry.id},
        {"status", entry.status},
        {"label", entry.label},
        {"timestamp",
         entry.timestamp}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    brawn_analytics_put(json.c_str());
    queue_.push_back(std::move(entry));
    if (queue_.size() > static_cast<std::size_t>(options_.capacity)) {
        const std::size_t dropped = queue_.size() - static_cast<std::size_t>(options_.capacity);
        removeThrough(queue_[dropped - 1].id);
        if (!warnedFull_) {
            warnedFull_ = true;
            Log::warning("analytics queue is full (" + std::to_string(options_.capacity) +
                         " events): the oldest are being dropped");
        }
    }
}

void BrowserAnalytics::doPoll() {
    fetch_.poll();
    if (uploading_ || options_.endpoint.empty() || queue_.empty() ||
        std::chrono::steady_clock::now() < nextAttempt_) {
        return;
    }
    startUpload();
}

void BrowserAnalytics::startUpload() {
    nlohmann::json events = nlohmann::json::array();
    const std::size_t count = std::min(queue_.size(), static_cast<std::size_t>(options_.batchSize));
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = queue_[i];
        events.push_back({{"status", e.status}, {"label", e.label}, {"timestamp", e.timestamp}});
    }
    const std::string body = nlohmann::json{{"events", std::move(events)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const double lastId = queue_[count - 1].id;
    uploading_ = true;
    fetch_.postJson(options_.endpoint, body,
                    [this, lastId](const WebResult& result) { finishUpload(result, lastId); });
}

void BrowserAnalytics::finishUpload(const WebResult& result, double lastId) {
    uploading_ = false;
    if (!result.success) {
        nextAttempt_ = std::chrono::steady_clock::now() + options_.retryDelay;
        if (!failing_) {
            failing_ = true;
            Log::warning("analytics upload failed, events stay queued: " + result.error);
        }
        return;
    }
    failing_ = false;
    removeThrough(lastId);
}

void BrowserAnalytics::removeThrough(double id) {
    while (!queue_.empty() && queue_.front().id <= id) {
        queue_.pop_front();
    }
    brawn_analytics_remove_through(id);
}

} // namespace brawn
