#pragma once

namespace brawn {

// The curve that maps a tween's elapsed fraction of its duration to its progress.
enum class Ease {
    Linear,
    OutQuad, // fast start, gentle stop; the default of every tween
};

// Progress at `t` in [0, 1]; 0 at 0 and 1 at 1 for every curve.
float applyEase(Ease ease, float t);

} // namespace brawn
