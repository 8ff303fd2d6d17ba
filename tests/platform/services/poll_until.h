#pragma once

#include <chrono>
#include <thread>

namespace brawn::test {

// Polls `service` as the frame loop would until `done()` holds; false after a few seconds.
template <typename Service, typename Done> bool pollUntil(Service& service, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        service.poll();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace brawn::test
