/*
 * Runs a one-time signal at the first finished frame: a byte to an optional descriptor, then the
 * callback.
 */
#include "app/runner/first_frame_mark.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace brawn::app {

FirstFrameMark::FirstFrameMark(std::function<void()> then) : then_(std::move(then)) {
    if (const char* fd = std::getenv("BRAWN_FIRST_FRAME_FD"); fd && *fd) {
        try {
            fd_ = std::stoi(fd);
        } catch (const std::exception&) {
            fd_ = -1;
        }
    }
}

void FirstFrameMark::frameDone() {
    if (done_) {
        return;
    }
    // Set before the callback runs, so a callback that calls back in or throws is not run twice.
    done_ = true;
    if (fd_ >= 0) {
        const char done = '1';
        [[maybe_unused]] const auto written = ::write(fd_, &done, 1);
        ::close(fd_);
        fd_ = -1;
    }
    if (then_) {
        then_();
    }
}

} // namespace brawn::app
