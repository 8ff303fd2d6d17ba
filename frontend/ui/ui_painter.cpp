/*
 * Turns interface graphics into quads in screen pixels and hands them to the batch in the order
 * given, so later ones cover earlier ones. Each graphic is resolved to a colour and a frame that
 * maps its local units to the screen, then drawn according to its type. Text takes a longer path:
 * its layout is cached in local units, and its glyphs are fetched from the atlas at the pixel size
 * they will have on screen. The atlas and the batch are tied together, because waiting quads refer
 * to places in the atlas texture.
 */
#include "frontend/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "frontend/render/texture_cache.h"
#include "frontend/ui/element_frame.h"
#include "frontend/ui/ink_painter.h"
#include "platform/core/scene_object.h"
#include "platform/gesture/drawing_ink.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace brawn::frontend {

namespace {

// Nothing fainter than this is drawn.
constexpr float invisible = 1.0f / 512.0f;
// Glyphs are baked at most this large and scaled up beyond.
constexpr int largestBake = 320;
constexpr int atlasSize = 2048;
// A button's corners, as a share of half its shorter side.
constexpr float buttonRounding = 0.45f;
// The look of a button held down, and of one that takes no clicks.
constexpr float pressedShade = 0.78f;
constexpr float disabledShade = 0.7f;
constexpr float disabledAlpha = 0.6f;

// Being disabled wins over being pressed. It also fades the button, while pressing only darkens
// it: a channel of 0.5 becomes 0.35 when disabled and 0.39 when pressed.
Color buttonLook(Color c, const Button& button) {
    if (!button.isInteractable()) {
        return {c.r * disabledShade, c.g * disabledShade, c.b * disabledShade, c.a * disabledAlpha};
    }
    if (button.isPressed()) {
        return {c.r * pressedShade, c.g * pressedShade, c.b * pressedShade, c.a};
    }
    return c;
}

// Goes round from the rectangle's lower left corner in the order UiQuad expects. The half size
// comes from the frame's scales rather than the corners, and is kept positive for rectangles of
// negative size.
void cornersOf(const Rect& r, const ElementFrame& frame, UiQuad& quad) {
    quad.corners = {frame.toScreen({r.x, r.y}), frame.toScreen({r.x + r.width, r.y}),
                    frame.toScreen({r.x + r.width, r.y + r.height}),
                    frame.toScreen({r.x, r.y + r.height})};
    quad.halfSize = {std::abs(r.width) * frame.horizontalScale() * 0.5f,
                     std::abs(r.height) * frame.verticalScale() * 0.5f};
}

} // namespace

// The atlas keeps a reference to font_, so the font has to outlive it.
UiPainter::UiPainter(TextureCache& textures, const std::filesystem::path& fontFile)
    : textures_(textures), font_(fontFile), atlas_(font_, atlasSize) {
    // Quads waiting in the batch point at places in the atlas texture, and would show other glyphs
    // if it were refilled before they were drawn. The hook captures `this`, so the painter must
    // stay at the same address.
    atlas_.setBeforeReset([this] { batch_.flush(); });
}

void UiPainter::draw(std::span<Graphic* const> graphics, PixelSize screen) {
    batch_.begin(screen);
    for (const Graphic* g : graphics) {
        ElementFrame frame;
        Color color = g->drawColor();
        if (color.a <= invisible || !ElementFrame::of(*g, frame)) {
            continue;
        }
        if (const auto* text = dynamic_cast<const Text*>(g)) {
            drawText(*text, frame, color);
        } else if (const auto* image = dynamic_cast<const Image*>(g)) {
            // The button's look applies to an image on the same object; texts and raw images keep
            // their own colour.
            if (const Button* button = g->object().getComponent<Button>()) {
                color = buttonLook(color, *button);
            }
            drawImage(*image, frame, color);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            drawRawImage(*raw, frame, color);
        } else if (const auto* ink = dynamic_cast<const DrawingInk*>(g)) {
            // paintInk multiplies the ink's own alpha back in, for the edge as well as the core,
            // so it is given only the remaining factor: a drawn alpha of 0.3 from an ink alpha of
            // 0.6 passes 0.5.
            paintInk(*ink, frame, color.a / ink->color().a, batch_, textures_.get(nullptr));
        }
    }
    // Draws the last quads, which no later change of texture would push out.
    batch_.flush();
    // Done after the loop, when no glyph list from the cache is in use; without it, entries for
    // texts that are gone would pile up.
    std::erase_if(layouts_, [](const auto& item) { return !item.second.text; });
}

// Reports to the texture cache how large raw images appear on screen, for textures that have no
// pixels yet. It draws nothing, and passes over graphics that draw would skip as too faint or
// without a frame.
void UiPainter::measurePictures(std::span<Graphic* const> graphics) {
    for (const Graphic* g : graphics) {
        const auto* raw = dynamic_cast<const RawImage*>(g);
        ElementFrame frame;
        if (!raw || !raw->texture() || raw->texture()->hasPixels() ||
            g->drawColor().a <= invisible || !ElementFrame::of(*g, frame)) {
            continue;
        }
        UiQuad quad;
        cornersOf(raw->rectTransform()->rect(), frame, quad);
        // Twice the half size is the full width and height in pixels.
        textures_.shownAt(raw->texture(), quad.halfSize * 2.0f);
    }
}

void UiPainter::drawImage(const Image& image, const ElementFrame& frame, Color color) {
    Rect r = image.rectTransform()->rect();
    Sprite::Rect uv{0, 0, 1, 1};
    if (image.sprite()) {
        uv = image.sprite()->uvRect();
    }
    UiQuad quad;
    quad.color = color;
    if (image.type() == Image::Type::Filled) {
        const float amount = image.fillAmount();
        switch (image.fillMethod()) {
        // Rectangle and texture shrink together, so the picture is cropped, not squeezed: a 200
        // wide image at 0.25 becomes 50 wide and shows the left quarter of its sprite. The
        // vertical fill keeps the bottom part in the same way.
        case Image::FillMethod::Horizontal:
            r.width *= amount;
            uv.width *= amount;
            break;
        case Image::FillMethod::Vertical:
            r.height *= amount;
            uv.height *= amount;
            break;
        // The quad keeps its full size and the shader cuts the sector. An amount of 0 or more is
        // also what makes the batch choose the radial program.
        case Image::FillMethod::Radial360:
            quad.radialFill = amount;
            break;
        }
    }
    if (r.width == 0 || r.height == 0) {
        return;
    }
    cornersOf(r, frame, quad);
    quad.uvs = {Vec2(uv.x, uv.y), Vec2(uv.x + uv.width, uv.y),
                Vec2(uv.x + uv.width, uv.y + uv.height), Vec2(uv.x, uv.y + uv.height)};
    // Only a button without a picture gets rounded corners. With half sizes of 80 and 20 pixels
    // the radius is 20 * 0.45 = 9.
    if (!image.sprite() && image.object().getComponent<Button>()) {
        quad.cornerRadius = std::min(quad.halfSize.x, quad.halfSize.y) * buttonRounding;
    }
    batch_.add(quad, textures_.get(image.sprite() ? image.sprite()->texture() : nullptr));
}

// Shows the whole texture through the quad's default texture coordinates, with no fill or
// rounding.
void UiPainter::drawRawImage(const RawImage& image, const ElementFrame& frame, Color color) {
    UiQuad quad;
    quad.color = color;
    cornersOf(image.rectTransform()->rect(), frame, quad);
    batch_.add(quad, textures_.get(image.texture()));
}

// Parses and places a label again only when something the result depends on has changed. Colour is
// part of that, since it is stored in each glyph, so a fading label is laid out anew as it fades.
// Screen scale is not, because positions are in local units.
const std::vector<PlacedGlyph>& UiPainter::layout(const Text& text, const Rect& rect, Color color) {
    CachedLayout& cached = layouts_[&text];
    // Entries are found by address alone, so the stored Ref is compared as well; a newly made
    // entry also fails this check and gets filled.
    if (cached.text.get() != &text || cached.source != text.text() ||
        cached.fontSize != text.fontSize() || cached.rich != text.richText() ||
        cached.alignment != text.alignment() || cached.color != color || cached.rect != rect) {
        cached = CachedLayout{Ref<const Text>(text),
                              text.text(),
                              text.fontSize(),
                              text.richText(),
                              text.alignment(),
                              color,
                              rect,
                              {}};
        const auto runs =
            parseRichText(text.text(), text.richText(), color, static_cast<float>(text.fontSize()));
        cached.glyphs = layoutText(runs, font_, rect, text.alignment());
    }
    return cached.glyphs;
}

void UiPainter::drawText(const Text& text, const ElementFrame& frame, Color color) {
    if (text.text().empty()) {
        return;
    }
    const std::vector<PlacedGlyph>& glyphs = layout(text, text.rectTransform()->rect(), color);
    Color outline = text.outlineColor();
    // The outline fades with its label: 0.8 under a label alpha of 0.5 gives 0.4. The letters'
    // colours already carry that alpha from parseRichText.
    outline.a *= color.a;
    if (text.outlineWidth() > 0 && outline.a > invisible) {
        // Under all the letters first, so no letter's outline covers its neighbour.
        for (const PlacedGlyph& placed : glyphs) {
            drawGlyph(placed, frame, outline, text.outlineWidth());
        }
    }
    for (const PlacedGlyph& placed : glyphs) {
        drawGlyph(placed, frame, placed.color, 0);
    }
}

// Bakes the glyph at its size on screen, then places its bitmap relative to the pen. An outline
// above 0 selects the grown form of the glyph, which is drawn in the given colour.
void UiPainter::drawGlyph(const PlacedGlyph& placed, const ElementFrame& frame, Color color,
                          float outline) {
    const float unitsToPixels = frame.verticalScale();
    const float pixels = placed.size * unitsToPixels;
    const int bake = std::min(static_cast<int>(std::lround(pixels)), largestBake);
    // Text that rounds to zero pixels is skipped, which also keeps the division below from having
    // a zero divisor.
    if (bake < 1 || color.a <= invisible) {
        return;
    }
    // Local units per baked pixel.
    const float k = placed.size / static_cast<float>(bake);
    // The outline is turned from local units into baked pixels, and is at least one so that a thin
    // one still shows. A size of 20 baked at 32 gives k = 0.625, and an outline of 1.5 becomes
    // 2.4, rounded to 2.
    const int grow = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / k))) : 0;
    // Baking a new glyph may reset the atlas and, through the hook, flush the batch. The entry is
    // used up before the next lookup.
    const GlyphAtlas::Glyph& g = atlas_.glyph(placed.codepoint, bake, grow);
    if (g.width == 0) {
        return;
    }
    UiQuad quad;
    quad.glyph = true;
    quad.color = color;
    const Vec2 uv0 = g.uvTopLeft;
    const Vec2 uv1 = g.uvBottomRight;
    // The corners start at the bottom left, so the first two take the lower edge of the bitmap,
    // uv1.y.
    quad.uvs = {Vec2(uv0.x, uv1.y), Vec2(uv1.x, uv1.y), Vec2(uv1.x, uv0.y), uv0};
    // The bitmap's offsets run downward while local y runs up, hence the minus: a top of -24 at k
    // = 0.625 lies 15 units above the pen.
    const Vec2 topLeft{placed.pen.x + static_cast<float>(g.left) * k,
                       placed.pen.y - static_cast<float>(g.top) * k};
    // The second test fails when the bake was capped: at 400 pixels the glyph is baked at 320 and
    // must be stretched.
    if (frame.upright() && bake == static_cast<int>(std::lround(pixels))) {
        // Whole pixels for a glyph drawn at its baked size keep its edges sharp.
        const Vec2 p = frame.toScreen(topLeft);
        const Vec2 tl{std::round(p.x), std::round(p.y)};
        const auto w = static_cast<float>(g.width);
        const auto h = static_cast<float>(g.height);
        // Taking width and height straight from the bitmap gives each baked pixel exactly one
        // screen pixel.
        quad.corners = {Vec2(tl.x, tl.y - h), Vec2(tl.x + w, tl.y - h), Vec2(tl.x + w, tl.y), tl};
    } else {
        // Turned or enlarged glyphs are sized in local units, and each corner goes through the
        // frame so that rotation and scale apply.
        const float w = static_cast<float>(g.width) * k;
        const float h = static_cast<float>(g.height) * k;
        quad.corners = {frame.toScreen({topLeft.x, topLeft.y - h}),
                        frame.toScreen({topLeft.x + w, topLeft.y - h}),
                        frame.toScreen({topLeft.x + w, topLeft.y}), frame.toScreen(topLeft)};
    }
    batch_.add(quad, atlas_.texture());
}

} // namespace brawn::frontend
