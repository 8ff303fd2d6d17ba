#pragma once

#include <memory>

#include "platform/ui/graphic.h"

namespace brawn {

class Texture;

// A whole texture drawn over its rectangle, tinted by the colour (pictures swapped at run time,
// such as a button's state textures).
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace brawn
