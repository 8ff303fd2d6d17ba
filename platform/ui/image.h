#pragma once

#include <memory>

#include "platform/ui/graphic.h"

namespace brawn {

class Sprite;

// A sprite drawn over its rectangle, tinted by the colour; a plain rectangle of the colour
// without a sprite. A filled image shows only the fill amount of itself (bars, timers).
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    // Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    // The shown share under Type::Filled, clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
};

} // namespace brawn
