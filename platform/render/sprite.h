#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

namespace brawn {

class Texture;

// A picture cut from a texture: the texture and the rectangle of it, in pixels from the
// bottom left, with the pivot the picture is placed by. Screen images and particle materials
// show sprites; several sprites may share one sheet texture.
class Sprite {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const Rect&, const Rect&) = default;
    };

    // The whole texture; a null texture raises std::invalid_argument.
    Sprite(std::string name, std::shared_ptr<Texture> texture);
    // A rectangle not inside the texture raises std::invalid_argument.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect,
           Vec2 pivot = {0.5f, 0.5f});

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // In fractions of the rectangle, (0, 0) the bottom left.
    Vec2 pivot() const { return pivot_; }
    // The rectangle in texture coordinates (0 to 1), for the front-end's quads.
    Rect uvRect() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
};

} // namespace brawn
