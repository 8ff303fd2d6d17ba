#include "frontend/ui/scene_cover.h"

#include <algorithm>

#include "frontend/render/texture_cache.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace brawn::frontend {

namespace {

// Half a pixel of give at each edge.
bool spans(const Rect& r, PixelSize screen) {
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= static_cast<float>(screen.width) - 0.5f &&
           r.y + r.height >= static_cast<float>(screen.height) - 0.5f;
}

// The alpha with which `g` covers every pixel under it, or 0 where it may leave some clear.
float coverOf(const Graphic& g, TextureCache& textures) {
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        // A button's look is drawn differently, and a filled image may be part-empty.
        if (g.object().getComponent<Button>() ||
            (image->type() == Image::Type::Filled && image->fillAmount() < 1.0f) ||
            (image->sprite() && textures.seeThrough(image->sprite()->texture()))) {
            return 0;
        }
        return g.drawColor().a;
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        return textures.seeThrough(raw->texture()) ? 0 : g.drawColor().a;
    }
    return 0;
}

} // namespace

SceneCover SceneCover::of(const std::vector<Graphic*>& drawOrder, PixelSize screen,
                          TextureCache& textures, float mostlyHidden) {
    SceneCover cover;
    float shows = 1;
    for (std::size_t i = 0; i < drawOrder.size(); ++i) {
        const Graphic& g = *drawOrder[i];
        const RectTransform* rect = g.rectTransform();
        if (!rect || !spans(rect->screenRect(), screen)) {
            continue;
        }
        const float alpha = std::clamp(coverOf(g, textures), 0.0f, 1.0f);
        shows *= 1.0f - alpha;
        if (alpha >= mostlyHidden) {
            cover.under = i + 1;
        }
    }
    cover.scene = 1.0f - shows;
    return cover;
}

} // namespace brawn::frontend
