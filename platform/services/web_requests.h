#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/recent_history.h"

namespace brawn {

struct WebResult {
    bool success = false; // a response arrived with a 2xx status
    int status = 0;       // HTTP status, 0 when no response arrived
    std::string error;    // why it failed, empty on success
};

// Web GET requests. A request runs off the main loop; its result is handed to the callback
// on the main loop, from poll(), which the frame loop calls every frame.
class WebRequests {
public:
    using Callback = std::function<void(const WebResult&)>;
    virtual ~WebRequests() = default;

    virtual void get(const std::string& url, Callback done) = 0;
    virtual void poll() = 0;
    // The answers are made up on this device (tests, the headless runner): no request leaves it.
    virtual bool simulated() const { return false; }
};

// Answers each request with a result chosen by the test, on the next poll, and keeps the
// addresses asked for (the newest of a long run).
class ScriptedWebRequests final : public WebRequests {
public:
    // The answer to every later request until changed.
    void setResult(WebResult result) { result_ = std::move(result); }
    const std::vector<std::string>& requested() const { return requested_.entries(); }

    void get(const std::string& url, Callback done) override;
    void poll() override;
    bool simulated() const override { return true; }

private:
    WebResult result_{true, 200, {}};
    RecentHistory<std::string> requested_;
    std::vector<Callback> pending_;
};

} // namespace brawn
