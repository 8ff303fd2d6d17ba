/*
 * Keeps the fill amount within 0..1: 1.2 is stored as 1.
 */
#include "platform/ui/image.h"

namespace brawn {

void Image::setFillAmount(float amount) {
    fillAmount_ = math::clamp01(amount);
}

} // namespace brawn
