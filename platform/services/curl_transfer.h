#pragma once

#include <string>

#include <curl/curl.h>

#include "platform/services/web_requests.h"
#include "platform/services/web_timeouts.h"

namespace brawn {

// One web request on its own curl handle, set up the only way the game sends requests: http
// and https alone (redirects too), certificates checked, both timeouts set, the response body
// read and thrown away. A plain GET unless a subclass adds a body. It is run by a CurlWorker.
class CurlTransfer {
public:
    CurlTransfer(const std::string& url, const WebTimeouts& timeouts);
    virtual ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return handle_; }
    // False when curl refused the set-up; failure() then says why.
    bool ready() const { return setupError_ == CURLE_OK; }
    // The outcome once curl has finished the transfer with `code`.
    WebResult result(CURLcode code) const;
    // The outcome of a transfer that never ran.
    WebResult failure() const;

protected:
    // Records the first option curl refused, so the request fails instead of running half set.
    template <typename Value> void setOption(CURLoption option, Value value) {
        failSetup(curl_easy_setopt(handle_, option, value));
    }
    // Keeps the first error: the one that explains the failure.
    void failSetup(CURLcode code) {
        if (code != CURLE_OK && ready()) {
            setupError_ = code;
        }
    }

private:
    CURL* handle_;
    CURLcode setupError_ = CURLE_OK;
    char errorText_[CURL_ERROR_SIZE] = {};
};

} // namespace brawn
