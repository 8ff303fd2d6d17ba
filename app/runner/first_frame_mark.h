#pragma once

#include <functional>

namespace brawn::app {

// The moment the first frame is done: what waited for it starts (`then`), and a start-up
// benchmark is told when the environment names a file descriptor in BRAWN_FIRST_FRAME_FD (one
// byte is written to it and it is closed). Every call after the first does nothing.
class FirstFrameMark {
public:
    explicit FirstFrameMark(std::function<void()> then = {});
    void frameDone();

private:
    std::function<void()> then_;
    int fd_ = -1;
    bool done_ = false;
};

} // namespace brawn::app
