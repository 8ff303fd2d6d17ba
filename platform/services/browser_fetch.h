#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services/web_requests.h"
#include "platform/services/web_timeouts.h"

namespace brawn {

// Requests through the browser's fetch, for the page's web requests and analytics uploads.
// The browser runs them off the game's loop; their results are handed to the callbacks only
// from poll(). A request succeeds when a response with a 2xx status arrives within the total
// timeout. A GET to another site is sent without asking it for permission to read the answer
// (which a probe does not need): any answer at all then counts as success.
class BrowserFetch {
public:
    using Callback = std::function<void(const WebResult&)>;

    explicit BrowserFetch(WebTimeouts timeouts = {});
    ~BrowserFetch();
    BrowserFetch(const BrowserFetch&) = delete;
    BrowserFetch& operator=(const BrowserFetch&) = delete;

    void get(const std::string& url, Callback done);
    // A JSON body, posted so that the answer's status can be read.
    void postJson(const std::string& url, const std::string& body, Callback done);
    void poll();

private:
    void send(const char* method, const std::string& url, const std::string& body, Callback done);

    WebTimeouts timeouts_;
    std::map<int, Callback> pending_;
    int nextId_ = 1;
};

// The page's web requests.
class BrowserWebRequests final : public WebRequests {
public:
    void get(const std::string& url, Callback done) override { fetch_.get(url, std::move(done)); }
    void poll() override { fetch_.poll(); }

private:
    BrowserFetch fetch_;
};

} // namespace brawn
