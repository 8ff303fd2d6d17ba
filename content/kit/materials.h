#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

namespace brawn {
class Material;
} // namespace brawn

namespace brawn::content {

// The colours the scene is painted with: warm skin tones, strong saturated kit colours and
// the deep backdrops that let the fighters stand out on a small screen.
namespace palette {
inline constexpr Color peach{0.93f, 0.72f, 0.56f, 1};
inline constexpr Color tan{0.86f, 0.6f, 0.42f, 1};
inline constexpr Color bronze{0.66f, 0.43f, 0.29f, 1};
inline constexpr Color umber{0.42f, 0.27f, 0.18f, 1};
inline constexpr Color ink{0.12f, 0.08f, 0.08f, 1};
inline constexpr Color eyeWhite{0.98f, 0.97f, 0.95f, 1};
inline constexpr Color royal{0.16f, 0.36f, 0.95f, 1};
inline constexpr Color scarlet{0.9f, 0.13f, 0.12f, 1};
inline constexpr Color emerald{0.12f, 0.66f, 0.36f, 1};
inline constexpr Color violet{0.55f, 0.25f, 0.85f, 1};
inline constexpr Color tangerine{1.0f, 0.52f, 0.1f, 1};
inline constexpr Color gold{1.0f, 0.8f, 0.22f, 1};
inline constexpr Color snow{0.96f, 0.96f, 0.98f, 1};
inline constexpr Color charcoal{0.16f, 0.16f, 0.19f, 1};
inline constexpr Color steel{0.66f, 0.68f, 0.74f, 1};
inline constexpr Color chestnut{0.3f, 0.17f, 0.09f, 1};
inline constexpr Color blonde{0.98f, 0.8f, 0.36f, 1};
inline constexpr Color rose{0.95f, 0.3f, 0.5f, 1};
inline constexpr Color oak{0.62f, 0.42f, 0.24f, 1};
inline constexpr Color walnut{0.36f, 0.22f, 0.13f, 1};
} // namespace palette

// `c` darkened (below 1) or lightened toward white (above 1), alpha kept.
Color shade(Color c, float factor);

// Drawn without light, at its own colour: lamps, neon and light beams.
std::shared_ptr<Material> glowMaterial(const std::string& name, Color color);
// White over a one-pixel texture of `color`, so a tint put on the material's colour (tired,
// glowing) can come and go without losing the colour beneath.
std::shared_ptr<Material> tintableMaterial(const std::string& name, Color color);

} // namespace brawn::content
