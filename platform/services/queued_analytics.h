#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/services/analytics_client.h"
#include "platform/services/analytics_queue.h"
#include "platform/services/curl_worker.h"
#include "platform/services/web_timeouts.h"

namespace brawn {

// The real analytics client. Each event is written to a queue on disk at once, then uploaded in
// batches as JSON by HTTP POST from a worker thread; events leave the queue only when the
// endpoint has answered with a 2xx status, so nothing is lost to a crash or a dead network.
// Without an endpoint events stay queued (up to the queue's capacity) for a later version that
// has one. A failed upload is retried after a delay; the frame loop never waits for it.
class QueuedAnalytics final : public AnalyticsClient {
public:
    struct Options {
        std::filesystem::path queueFile;
        // Where batches are posted; empty keeps every event queued.
        std::string endpoint;
        int batchSize = 50;
        // Beyond this many waiting events the oldest are dropped.
        int capacity = 10000;
        std::chrono::milliseconds retryDelay{30000};
        WebTimeouts timeouts;
    };

    // Throws std::invalid_argument for a batch size or capacity below 1, and SqliteError when
    // the queue file cannot be opened.
    explicit QueuedAnalytics(Options options);

    // Events written and not yet accepted by the endpoint.
    int queued() const { return queue_.size(); }

protected:
    void doSend(ProgressionStatus status, const std::string& label) override;
    void doPoll() override;

private:
    void startUpload();
    void finishUpload(const WebResult& result, int lastId);

    Options options_;
    AnalyticsQueue queue_;
    bool uploading_ = false;
    bool failing_ = false;
    bool warnedFull_ = false;
    std::chrono::steady_clock::time_point nextAttempt_{};
    // Last, so that it stops before the queue its callbacks touch goes away.
    CurlWorker worker_;
};

} // namespace brawn
