#pragma once

#include <bit>
#include <type_traits>

namespace brawn {

// std::bit_cast, which the browser build's standard library (libc++ 13) lacks; the compiler's
// built-in does the same on every build.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace brawn
