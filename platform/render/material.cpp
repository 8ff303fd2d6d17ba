/*
 * Keeps a surface's settings and its textures by property name, where a property without a texture
 * has no entry at all.
 */
#include "platform/render/material.h"

#include "platform/render/texture.h"

namespace brawn {

Material::Material(std::string name, Color color, std::string shader)
    : name_(std::move(name)), color_(color), shader_(std::move(shader)) {}

void Material::setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    if (texture) {
        textures_[property] = std::move(texture);
    } else {
        // Erased rather than stored as null, so hasTexture() stays a plain key lookup.
        textures_.erase(property);
    }
}

std::shared_ptr<Texture> Material::texture(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> Material::instance() const {
    // Copies the map's shared pointers, not the textures they point to.
    auto copy = std::make_shared<Material>(*this);
    copy->name_ += " (Instance)";
    return copy;
}

} // namespace brawn
