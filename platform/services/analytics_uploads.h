#pragma once

#include <chrono>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/services/web_requests.h"
#include "platform/services/web_timeouts.h"

namespace brawn {

// How an analytics client uploads, on the desktop and in the page alike.
struct AnalyticsUploadOptions {
    // Where batches are posted; empty keeps every event queued.
    std::string endpoint;
    int batchSize = 50;
    // Beyond this many waiting events the oldest are dropped.
    int capacity = 10000;
    // The wait after the first failed upload; it doubles with each failure in a row...
    std::chrono::milliseconds retryDelay{5000};
    // ...up to this.
    std::chrono::milliseconds maxRetryDelay{600000};
    WebTimeouts timeouts;
};

// The upload rhythm both analytics clients follow, whatever keeps their queue and carries their
// requests: one batch on its way at a time, none without an endpoint, and after a failed upload
// a wait that doubles with each failure in a row up to the cap. The first failure of a run and
// the first events dropped from a full queue are each logged once.
class AnalyticsUploads {
public:
    // Throws std::invalid_argument for a batch size or capacity below 1, or retry delays that
    // are not positive with the cap the longer.
    explicit AnalyticsUploads(AnalyticsUploadOptions options);

    const AnalyticsUploadOptions& options() const { return options_; }
    // Whether a batch may go now.
    bool due() const;
    // The body of a batch of the events in [first, last), oldest first, each with its uid,
    // status, label and timestamp; the batch is on its way until finished().
    template <typename Iterator> std::string start(Iterator first, Iterator last);
    // Whether the batch on its way was delivered; after a failure the next one waits.
    bool finished(const WebResult& result);
    // Makes the next batch wait as after a failed upload.
    void retryLater();
    // After the oldest events gave way to new ones.
    void noteDropped();

private:
    static std::string bodyOf(nlohmann::json events);

    AnalyticsUploadOptions options_;
    bool uploading_ = false;
    bool failing_ = false;
    bool warnedFull_ = false;
    int failures_ = 0;
    std::chrono::steady_clock::time_point nextAttempt_{};
};

template <typename Iterator> std::string AnalyticsUploads::start(Iterator first, Iterator last) {
    nlohmann::json events = nlohmann::json::array();
    for (; first != last; ++first) {
        events.push_back({{"id", first->uid},
                          {"status", first->status},
                          {"label", first->label},
                          {"timestamp", first->timestamp}});
    }
    uploading_ = true;
    return bodyOf(std::move(events));
}

} // namespace brawn
