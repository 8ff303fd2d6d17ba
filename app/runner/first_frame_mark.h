#pragma once

namespace brawn::app {

// Tells a start-up benchmark the moment the first frame is done: when the environment names a
// file descriptor in BRAWN_FIRST_FRAME_FD, the first call writes one byte to it and closes it.
// Every call after the first, and every call without the variable, does nothing.
class FirstFrameMark {
public:
    FirstFrameMark();
    void frameDone();

private:
    int fd_ = -1;
};

} // namespace brawn::app
