#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace brawn {

// std::from_chars for every number type. The browser build's standard library (libc++ 13)
// lacks it for floating point; there the same texts are read in the same way: decimal or
// exponent form, "inf" and "nan", and no leading space, plus sign or hexadecimal prefix.
template <class Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
#if defined(_LIBCPP_VERSION)
    if constexpr (std::is_floating_point_v<Number>) {
        const std::string text(first, last);
        if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) {
            return {first, std::errc::invalid_argument};
        }
        if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            value = 0;
            return {first + 1, std::errc()};
        }
        errno = 0;
        char* end = nullptr;
        const long double parsed = std::strtold(text.c_str(), &end);
        if (end == text.c_str()) {
            return {first, std::errc::invalid_argument};
        }
        const char* stop = first + (end - text.c_str());
        if (errno == ERANGE || parsed > std::numeric_limits<Number>::max() ||
            parsed < std::numeric_limits<Number>::lowest()) {
            return {stop, std::errc::result_out_of_range};
        }
        value = static_cast<Number>(parsed);
        return {stop, std::errc()};
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

} // namespace brawn
