/*
 * Decides when an upload may go and what its outcome means, without touching queue or network. A
 * client asks due(), calls start() and then reports to finished(), which clears the way for the
 * next batch or sets a delay.
 */
#include "platform/services/analytics_uploads.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"

namespace brawn {

namespace {

// Called from the initialiser, so an object with unusable options is never built.
AnalyticsUploadOptions checked(AnalyticsUploadOptions options) {
    if (options.batchSize < 1) {
        throw std::invalid_argument("analytics batch size must be at least 1");
    }
    if (options.capacity < 1) {
        throw std::invalid_argument("analytics queue capacity must be at least 1");
    }
    if (options.retryDelay.count() < 1 || options.maxRetryDelay < options.retryDelay) {
        throw std::invalid_argument("analytics retry delays must be positive and the cap the "
                                    "longer");
    }
    return options;
}

// The wait before the next upload after `failures` failed ones in a row.
std::chrono::milliseconds retryDelay(int failures, std::chrono::milliseconds first,
                                     std::chrono::milliseconds cap) {
    // With 5 s and a cap of 600 s, 0 failures give 5 s, 1 gives 10 s, 6 give 320 s, and 7 give 640
    // s, cut to 600 s. Stopping at the cap also keeps a long run of failures from doubling without
    // end.
    auto delay = first;
    for (int i = 0; i < failures && delay < cap; ++i) {
        delay *= 2;
    }
    return std::min(delay, cap);
}

} // namespace

AnalyticsUploads::AnalyticsUploads(AnalyticsUploadOptions options)
    : options_(checked(std::move(options))) {}

bool AnalyticsUploads::due() const {
    return !uploading_ && !options_.endpoint.empty() &&
           std::chrono::steady_clock::now() >= nextAttempt_;
}

bool AnalyticsUploads::finished(const WebResult& result) {
    uploading_ = false;
    if (!result.success) {
        retryLater();
        // Separate from the failure count, which retryLater() also raises when called on its own.
        if (!failing_) {
            failing_ = true;
            Log::warning("analytics upload failed, events stay queued: " + result.error);
        }
        return false;
    }
    failing_ = false;
    failures_ = 0;
    return true;
}

void AnalyticsUploads::retryLater() {
    nextAttempt_ = std::chrono::steady_clock::now() +
                   retryDelay(failures_, options_.retryDelay, options_.maxRetryDelay);
    // Counted after the delay is worked out, so the first failure waits just retryDelay.
    ++failures_;
}

void AnalyticsUploads::noteDropped() {
    // Nothing clears this flag, so the warning comes once per object.
    if (!warnedFull_) {
        warnedFull_ = true;
        Log::warning("analytics queue is full (" + std::to_string(options_.capacity) +
                     " events): the oldest are being dropped");
    }
}

// A label that is not valid UTF-8 is sent with replacement characters rather than thrown on.
std::string AnalyticsUploads::bodyOf(nlohmann::json events) {
    return nlohmann::json{{"events", std::move(events)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace brawn
