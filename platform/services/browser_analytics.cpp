#include "platform/services/browser_analytics.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/analytics_event.h"

// The page keeps the queue in its storage as {id, uid, status, label, timestamp}, oldest first.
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

BrowserAnalytics::Options checked(BrowserAnalytics::Options options) {
    checkUploadOptions(options.batchSize, options.capacity, options.retryDelay,
                       options.maxRetryDelay);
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
            e.value("uid", nlohmann::json()).is_string() &&
            e.value("status", nlohmann::json()).is_string() &&
            e.value("label", nlohmann::json()).is_string() &&
            e.value("timestamp", nlohmann::json()).is_string()) {
            queue_.push_back(
                {e["id"].get<double>(), e["uid"], e["status"], e["label"], e["timestamp"]});
        }
    }
    std::sort(queue_.begin(), queue_.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    if (!queue_.empty()) {
        nextId_ = queue_.back().id + 1;
    }
}

void BrowserAnalytics::doSend(ProgressionStatus status, const std::string& label) {
    Entry entry{nextId_++, newEventId(), toString(status), label, eventTimestampNow()};
    // A label that is not valid UTF-8 is kept with replacement characters rather than thrown on.
    const nlohmann::json stored{{"id", entry.id},
                                {"uid", entry.uid},
                                {"status", entry.status},
                                {"label", entry.label},
                                {"timestamp", entry.timestamp}};
    const std::string json = stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
        events.push_back(
            {{"id", e.uid}, {"status", e.status}, {"label", e.label}, {"timestamp", e.timestamp}});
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
        retryLater();
        if (!failing_) {
            failing_ = true;
            Log::warning("analytics upload failed, events stay queued: " + result.error);
        }
        return;
    }
    failing_ = false;
    failures_ = 0;
    removeThrough(lastId);
}

void BrowserAnalytics::retryLater() {
    nextAttempt_ = std::chrono::steady_clock::now() +
                   uploadRetryDelay(failures_, options_.retryDelay, options_.maxRetryDelay);
    ++failures_;
}

void BrowserAnalytics::removeThrough(double id) {
    while (!queue_.empty() && queue_.front().id <= id) {
        queue_.pop_front();
    }
    brawn_analytics_remove_through(id);
}

} // namespace brawn
