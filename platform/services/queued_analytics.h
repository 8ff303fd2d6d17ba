#pragma once

#include <filesystem>
#include <string>

#include "platform/services/analytics_client.h"
#include "platform/services/analytics_queue.h"
#include "platform/services/analytics_uploads.h"
#include "platform/services/curl_worker.h"

namespace brawn {

// The real analytics client. Each event is written to a queue on disk at once, then uploaded in
// batches as JSON by HTTP POST from a worker thread; events leave the queue only when the
// endpoint has answered with a 2xx status, so nothing is lost to a crash or a dead network.
// A 2xx status is the delivery: the answer's body is not needed, and a connection cut or timed
// out after the status still delivered the batch, which is never sent again. Each event carries
// its own id, so a collector drops the copy a lost answer makes us send twice. Without an
// endpoint events stay queued (up to the queue's capacity) until one is set. A failed upload is
// retried after a delay that doubles with each failure up to a cap; the frame loop never waits.
class QueuedAnalytics final : public AnalyticsClient {
public:
    struct Options : AnalyticsUploadOptions {
        std::filesystem::path queueFile;
    };

    // Throws std::invalid_argument for a batch size or capacity below 1 or retry delays that
    // are not positive with the cap the longer, and SqliteError when the queue file cannot be
    // opened.
    explicit QueuedAnalytics(Options options);

    // Events written and not yet accepted by the endpoint.
    int queued() const { return queue_.size(); }

protected:
    void doSend(ProgressionStatus status, const std::string& label) override;
    void doPoll() override;

private:
    void startUpload();
    void finishUpload(const WebResult& result, int lastId);
    // Removes what the endpoint has accepted, or keeps it out of uploads while the queue
    // refuses.
    void forgetDelivered();

    AnalyticsUploads uploads_;
    AnalyticsQueue queue_;
    bool removeFailing_ = false;
    // Every event up to this queue id was delivered; they stay out of uploads even while the
    // queue cannot remove them.
    int deliveredThrough_ = 0;
    // Last, so that it stops before the queue its callbacks touch goes away.
    CurlWorker worker_;
};

} // namespace brawn
