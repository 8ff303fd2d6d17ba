/*
 * Makes the scene's simple materials and the lighter or darker tones of a colour.
 */
#include "content/kit/materials.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {
// The front-end draws a material whose shader name says "Unlit" without light.
constexpr const char* unlitShader = "Unlit";
} // namespace

Color shade(Color c, float factor) {
    if (factor <= 1) {
        return {c.r * factor, c.g * factor, c.b * factor, c.a};
    }
    // 1.25 goes a quarter of the way to white, so a channel of 0.6 becomes 0.7; from 2 upward the
    // result is plain white.
    const float t = math::clamp01(factor - 1);
    return {math::lerp(c.r, 1.0f, t), math::lerp(c.g, 1.0f, t), math::lerp(c.b, 1.0f, t), c.a};
}

std::shared_ptr<Material> glowMaterial(const std::string& name, Color color) {
    return std::make_shared<Material>(name, color, unlitShader);
}

std::shared_ptr<Material> tintableMaterial(const std::string& name, Color color) {
    auto texture = std::make_shared<Texture>(name, 1, 1);
    // The colour lives in the texture alone; the material is made without one.
    texture->fill(color);
    auto material = std::make_shared<Material>(name);
    material->setMainTexture(std::move(texture));
    return material;
}

} // namespace brawn::content
