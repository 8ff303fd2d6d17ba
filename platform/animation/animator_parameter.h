#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brawn {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The value of one parameter; only the field of the parameter's type is meaningful (triggers
// use `b`).
struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
};

// A named parameter an animator controller declares, with the value a fresh animator holds.
struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    ParameterValue defaultValue;
};

// The id of a parameter name (FNV-1a), stable across runs so callers may keep it.
constexpr int animatorParameterId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const char* toString(AnimatorParameterType type);

} // namespace brawn
