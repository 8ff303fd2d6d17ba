/*
 * Builds sprites as checked rectangles of a texture and converts them to texture coordinates. Both
 * constructors end in the same bounds check, so uvRect() can divide without checking again.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

#include "platform/render/texture.h"

namespace brawn {

namespace {
const std::shared_ptr<Texture>& required(const std::shared_ptr<Texture>& texture,
                                         const std::string& name) {
    if (!texture) {
        throw std::invalid_argument("sprite '" + name + "' needs a texture");
    }
    return texture;
}
} // namespace

// The name and texture are copied, not moved, because the rectangle argument reads them too.
// Braced values are evaluated left to right, so required() rejects a null texture before its
// height is read.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture)
    : Sprite(name, texture,
             {0, 0, static_cast<float>(required(texture, name)->width()),
              static_cast<float>(texture->height())}) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot) {
    required(texture_, name_);
    // Touching the edge is allowed: in a texture 64 wide, x 32 with width 32 fits, and x 33 does
    // not.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x + rect.width > static_cast<float>(texture_->width()) ||
        rect.y + rect.height > static_cast<float>(texture_->height())) {
        throw std::invalid_argument("sprite '" + name_ + "' reaches outside its texture");
    }
}

Sprite::Rect Sprite::uvRect() const {
    const auto w = static_cast<float>(texture_->width());
    const auto h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

} // namespace brawn
