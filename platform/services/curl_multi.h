#pragma once

#include <chrono>
#include <optional>

#include <curl/curl.h>

namespace brawn {

// A curl multi handle: runs many transfers on one thread, and lets any other thread wake that
// thread from its wait, so that a worker can be stopped at once.
class CurlMulti {
public:
    struct Finished {
        CURL* handle;
        CURLcode code;
    };

    // Throws std::runtime_error when curl cannot make one.
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // False when curl refused the transfer.
    bool add(CURL* handle);
    void remove(CURL* handle);
    // Moves every transfer on as far as it can go without waiting.
    void perform();
    // Waits for network activity, curl's own timers or wakeup(), at most `timeout`.
    void wait(std::chrono::milliseconds timeout);
    // Safe from any thread.
    void wakeup();
    // The next transfer that has finished since the last call, if any.
    std::optional<Finished> nextFinished();

private:
    CURLM* handle_;
};

} // namespace brawn
