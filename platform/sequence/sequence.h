#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/compat/coroutine.h"

namespace brawn {

using SequenceId = std::uint64_t;

// What a timed sequence waits for before its next step.
struct Wait {
    enum class Kind {
        GameSeconds, // scaled by the time scale; never elapses at a time scale of 0
        RealSeconds, // wall-clock seconds, whatever the time scale
        EndOfFrame,  // after everything else of the current frame
        PhysicsStep, // after the next fixed physics step (none run at a time scale of 0)
        NextFrame,   // after the frame hooks of the next frame
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

namespace wait {
// Seconds waits resume in a later frame than the one that started them, even for 0.
inline Wait gameSeconds(double s) {
    return {Wait::Kind::GameSeconds, s};
}
inline Wait realSeconds(double s) {
    return {Wait::Kind::RealSeconds, s};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait physicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}
inline Wait nextFrame() {
    return {Wait::Kind::NextFrame, 0};
}
} // namespace wait

// A timed sequence: a coroutine that runs in steps and `co_await`s a Wait between them. It is
// started on a component (Component::startSequence), which owns it from then on.
class Sequence {
public:
    struct promise_type {
        Wait pending;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        auto await_transform(Wait w) noexcept {
            struct Awaiter {
                promise_type& promise;
                Wait wait;
                bool await_ready() const noexcept { return false; }
                void await_suspend(coro::coroutine_handle<>) const noexcept {
                    promise.pending = wait;
                }
                void await_resume() const noexcept {}
            };
            return Awaiter{*this, w};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

} // namespace brawn
