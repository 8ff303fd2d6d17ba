#pragma once

#include <exception>
#include <utility>

#include "platform/compat/coroutine.h"

namespace brawn::app {

// What a script's coroutine yields where one frame of the game is to run.
struct NextFrame {};
inline constexpr NextFrame nextFrame{};

// A piece of a script as a coroutine that stops at each frame it needs (`co_yield nextFrame`),
// so whoever drives it decides when that frame runs: at once on the virtual clock, or on the
// page's next animation frame. A piece made of smaller ones runs each to its end, yielding
// wherever they yield.
class FrameSteps {
public:
    struct promise_type {
        std::exception_ptr error;

        FrameSteps get_return_object() {
            return FrameSteps(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        coro::suspend_always yield_value(NextFrame) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    FrameSteps() = default;
    FrameSteps(FrameSteps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    FrameSteps& operator=(FrameSteps&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    FrameSteps(const FrameSteps&) = delete;
    FrameSteps& operator=(const FrameSteps&) = delete;
    ~FrameSteps() {
        if (handle_) {
            handle_.destroy();
        }
    }

    // Runs up to the next frame it needs: true when it stopped there, false once it has ended.
    // What it threw is thrown here.
    bool next() {
        if (!handle_ || handle_.done()) {
            return false;
        }
        handle_.resume();
        if (handle_.promise().error) {
            std::rethrow_exception(std::exchange(handle_.promise().error, {}));
        }
        return !handle_.done();
    }

private:
    explicit FrameSteps(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}

    coro::coroutine_handle<promise_type> handle_;
};

} // namespace brawn::app
