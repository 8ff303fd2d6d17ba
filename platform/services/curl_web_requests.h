#pragma once

#include <string>

#include "platform/services/curl_worker.h"
#include "platform/services/web_requests.h"
#include "platform/services/web_timeouts.h"

namespace brawn {

// The real web requests: GETs sent with libcurl on a worker thread. A request succeeds when a
// response with a 2xx status arrives within the timeouts; anything else, an address that is
// not http or https included, fails with a reason. Results reach their callbacks only from
// poll(), on the main loop.
class CurlWebRequests final : public WebRequests {
public:
    explicit CurlWebRequests(WebTimeouts timeouts = {});

    void get(const std::string& url, Callback done) override;
    void poll() override;

private:
    WebTimeouts timeouts_;
    CurlWorker worker_;
};

} // namespace brawn
