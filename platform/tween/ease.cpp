/*
 * Computes a tween's progress from its elapsed fraction.
 */
#include "platform/tween/ease.h"

namespace brawn {

float applyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        // Halfway gives 0.75.
        return t * (2.0f - t);
    }
    return t;
}

} // namespace brawn
