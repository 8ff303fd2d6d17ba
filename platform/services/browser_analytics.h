#pragma once

#include <deque>
#include <string>

#include "platform/services/analytics_client.h"
#include "platform/services/analytics_uploads.h"
#include "platform/services/browser_fetch.h"

namespace brawn {

// The page's analytics client, with the desktop client's policy: each event is queued in the
// page's storage (beside the progress) at once, with an id of its own, then uploaded in batches
// as JSON by POST through fetch; events leave the queue only when the endpoint has answered
// with a 2xx status, so a closed tab or a dead network loses nothing, and a collector drops the
// copy that a lost answer makes us send twice. Without an endpoint events stay queued, up to
// the capacity, beyond which the oldest give way. A failed upload is retried after a delay that
// doubles with each failure up to a cap.
class BrowserAnalytics final : public AnalyticsClient {
public:
    using Options = AnalyticsUploadOptions;

    // Takes the events the page loaded. Throws std::invalid_argument for a batch size or
    // capacity below 1 or retry delays that are not positive with the cap the longer.
    explicit BrowserAnalytics(Options options);

    int queued() const { return static_cast<int>(queue_.size()); }

protected:
    void doSend(ProgressionStatus status, const std::string& label) override;
    void doPoll() override;

private:
    struct Entry {
        double id; // the queue's order
        std::string uid;
        std::string status;
        std::string label;
        std::string timestamp;
    };

    void startUpload();
    void finishUpload(const WebResult& result, double lastId);
    void removeThrough(double id);

    AnalyticsUploads uploads_;
    std::deque<Entry> queue_;
    double nextId_ = 1;
    // Last, so that answers still on their way are dropped before the queue goes.
    BrowserFetch fetch_;
};

} // namespace brawn
