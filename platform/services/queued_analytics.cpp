#include "platform/services/queued_analytics.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/prefs/sqlite_error.h"
#include "platform/services/analytics_event.h"
#include "platform/services/json_post.h"

namespace brawn {

namespace {
QueuedAnalytics::Options checked(QueuedAnalytics::Options options) {
    checkUploadOptions(options.batchSize, options.capacity, options.retryDelay,
                       options.maxRetryDelay);
    return options;
}
} // namespace

QueuedAnalytics::QueuedAnalytics(Options options)
    : options_(checked(std::move(options))), queue_(options_.queueFile, options_.capacity) {}

void QueuedAnalytics::doSend(ProgressionStatus status, const std::string& label) {
    try {
        const int dropped = queue_.push(toString(status), label, eventTimestampNow());
        if (dropped > 0 && !warnedFull_) {
            warnedFull_ = true;
            Log::warning("analytics queue is full (" + std::to_string(options_.capacity) +
                         " events): the oldest are being dropped");
        }
    } catch (const SqliteError& error) {
        Log::error(std::string("analytics event lost, the queue cannot be written: ") +
                   error.what());
    }
}

void QueuedAnalytics::doPoll() {
    worker_.poll();
    if (uploading_ || options_.endpoint.empty() || queue_.size() == 0 ||
        std::chrono::steady_clock::now() < nextAttempt_) {
        return;
    }
    startUpload();
}

void QueuedAnalytics::startUpload() {
    forgetDelivered();
    std::vector<AnalyticsQueue::Entry> entries;
    try {
        entries = queue_.oldest(options_.batchSize, deliveredThrough_);
    } catch (const SqliteError& error) {
        Log::error(std::string("analytics queue cannot be read: ") + error.what());
        retryLater();
        return;
    }
    if (entries.empty()) {
        return;
    }
    nlohmann::json events = nlohmann::json::array();
    for (const auto& entry : entries) {
        events.push_back({{"id", entry.uid},
                          {"status", entry.status},
                          {"label", entry.label},
                          {"timestamp", entry.timestamp}});
    }
    // A label that is not valid UTF-8 is sent with replacement characters rather than thrown on.
    std::string body = nlohmann::json{{"events", std::move(events)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    const int lastId = entries.back().id;
    uploading_ = true;
    worker_.submit(
        std::make_unique<JsonPost>(options_.endpoint, std::move(body), options_.timeouts),
        [this, lastId](const WebResult& result) { finishUpload(result, lastId); });
}

void QueuedAnalytics::finishUpload(const WebResult& result, int lastId) {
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
    deliveredThrough_ = lastId;
    forgetDelivered();
}

void QueuedAnalytics::retryLater() {
    nextAttempt_ = std::chrono::steady_clock::now() +
                   uploadRetryDelay(failures_, options_.retryDelay, options_.maxRetryDelay);
    ++failures_;
}

void QueuedAnalytics::forgetDelivered() {
    if (deliveredThrough_ == 0) {
        return;
    }
    try {
        queue_.removeThrough(deliveredThrough_);
        deliveredThrough_ = 0;
        removeFailing_ = false;
    } catch (const SqliteError& error) {
        if (!removeFailing_) {
            removeFailing_ = true;
            Log::error(std::string("delivered analytics events cannot be removed from the queue "
                                   "yet; they are not sent again: ") +
                       error.what());
        }
    }
}

} // namespace brawn
