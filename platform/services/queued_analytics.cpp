/*
 * Moves events from the disk queue to the endpoint in batches. doSend() only writes to the queue;
 * doPoll() first delivers finished uploads, then starts another when uploads_ says one is due.
 * deliveredThrough_ links the two halves: finishUpload() sets it, and forgetDelivered() clears it
 * once the queue has really dropped those events.
 */
#include "platform/services/queued_analytics.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/sqlite_error.h"
#include "platform/services/analytics_event.h"
#include "platform/services/json_post.h"

namespace brawn {

QueuedAnalytics::QueuedAnalytics(Options options)
    : uploads_(options), queue_(options.queueFile, options.capacity) {}

void QueuedAnalytics::doSend(ProgressionStatus status, const std::string& label) {
    try {
        if (queue_.push(toString(status), label, eventTimestampNow()) > 0) {
            uploads_.noteDropped();
        }
    } catch (const SqliteError& error) {
        Log::error(std::string("analytics event lost, the queue cannot be written: ") +
                   error.what());
    }
}

void QueuedAnalytics::doPoll() {
    worker_.poll();
    if (uploads_.due() && queue_.size() > 0) {
        startUpload();
    }
}

void QueuedAnalytics::startUpload() {
    // Retries a removal that failed earlier, before the next batch is chosen.
    forgetDelivered();
    std::vector<AnalyticsQueue::Entry> entries;
    try {
        entries = queue_.oldest(uploads_.options().batchSize, deliveredThrough_);
    } catch (const SqliteError& error) {
        Log::error(std::string("analytics queue cannot be read: ") + error.what());
        uploads_.retryLater();
        return;
    }
    if (entries.empty()) {
        // Happens when all that is left was delivered but could not be removed.
        return;
    }
    std::string body = uploads_.start(entries.begin(), entries.end());
    const int lastId = entries.back().id;
    const AnalyticsUploadOptions& options = uploads_.options();
    worker_.submit(std::make_unique<JsonPost>(options.endpoint, std::move(body), options.timeouts),
                   [this, lastId](const WebResult& result) { finishUpload(result, lastId); });
}

void QueuedAnalytics::finishUpload(const WebResult& result, int lastId) {
    if (uploads_.finished(result)) {
        // Set before the removal is tried: if a batch ending at id 40 cannot be removed, 40 stays
        // here and the next upload starts after it.
        deliveredThrough_ = lastId;
        forgetDelivered();
    }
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
        // Logs only the first of a run of failures; a successful removal rearms it.
        if (!removeFailing_) {
            removeFailing_ = true;
            Log::error(std::string("delivered analytics events cannot be removed from the queue "
                                   "yet; they are not sent again: ") +
                       error.what());
        }
    }
}

} // namespace brawn
