#pragma once

// The coroutine types under one name on every build. The browser build's standard library
// (libc++ 13) has them only in <experimental/coroutine>, which its compiler still accepts.
#if __has_include(<coroutine>)
#include <coroutine>
namespace brawn::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace brawn::coro
#else
#include <experimental/coroutine>
namespace brawn::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace brawn::coro
#endif
