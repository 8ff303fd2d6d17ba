#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"

namespace brawn::content {

// What the content makes from plain values alone (meshes, painted pictures): made on first use
// and kept for the rest of the run, so every later load shares it and a reload only creates
// objects. A key names everything the value depends on (see keyOf). Never for what the game
// changes as it plays, such as materials and tattoo ink.
template <class T> class BuiltOnce {
public:
    template <class Make> const T& get(const std::string& key, Make&& make) {
        auto it = made_.find(key);
        if (it == made_.end()) {
            it = made_.emplace(key, make()).first;
        }
        return it->second;
    }

private:
    std::unordered_map<std::string, T> made_;
};

namespace built_once_detail {
inline void append(std::string& out, float v) {
    // The bits, so two keys are equal only for the very same value.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
    out.append(text, end);
}
inline void append(std::string& out, int v) {
    out += std::to_string(v);
}
inline void append(std::string& out, bool v) {
    out += v ? '1' : '0';
}
inline void append(std::string& out, const std::string& v) {
    out += v;
}
inline void append(std::string& out, const char* v) {
    out += v;
}
inline void append(std::string& out, Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) {
        append(out, v);
        out += ',';
    }
}
inline void append(std::string& out, Vec3 p) {
    for (float v : {p.x, p.y, p.z}) {
        append(out, v);
        out += ',';
    }
}
} // namespace built_once_detail

// The key of a value made from `parts`, each written exactly and kept apart.
template <class... Parts> std::string keyOf(const Parts&... parts) {
    std::string key;
    ((built_once_detail::append(key, parts), key += '|'), ...);
    return key;
}

} // namespace brawn::content
