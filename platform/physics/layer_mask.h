#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace brawn {

// A set of the 32 object layers, one bit per layer, that queries test an object's layer
// against.
class LayerMask {
public:
    // The empty set.
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    static constexpr LayerMask everything() { return LayerMask(0xFFFFFFFFu); }
    // The layers listed; a layer outside 0..31 raises std::out_of_range.
    static LayerMask of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) {
            mask.bits_ |= bit(layer);
        }
        return mask;
    }

    constexpr std::uint32_t value() const { return bits_; }
    // False for a layer outside 0..31, which no object can have.
    constexpr bool contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits_ >> layer & 1u) != 0;
    }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) {
        return LayerMask(a.bits_ | b.bits_);
    }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    static std::uint32_t bit(int layer) {
        if (layer < 0 || layer > 31) {
            throw std::out_of_range("layer must be from 0 to 31, got " + std::to_string(layer));
        }
        return 1u << layer;
    }

    std::uint32_t bits_ = 0;
};

} // namespace brawn
