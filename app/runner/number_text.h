#pragma once

#include <string_view>
#include <system_error>

#include "platform/compat/charconv.h"

namespace brawn::app {

// Reads a word typed by a person (an option's value, a script's argument) as a number of type
// T: the whole word and nothing else, and false for one out of T's range.
template <class T> bool readNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = fromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace brawn::app
