#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/ui/font.h"
#include "frontend/ui/glyph_atlas.h"
#include "frontend/ui/text_layout.h"
#include "frontend/ui/ui_batch.h"
#include "platform/core/ref.h"

namespace brawn {
class Graphic;
class Image;
class RawImage;
class Text;
class UiSystem;
} // namespace brawn

namespace brawn::frontend {

struct ElementFrame;
class TextureCache;

// Draws the screens over the scene from the UI model, every graphic in draw order at its
// element's place: images with their colour, sprite and fill, raw images, text labels with
// glyphs baked at the size they are drawn (and their outlines under them), and the ink of
// drawing surfaces. A button's own image is rounded where it has no sprite, darker while held
// and greyed while it takes no clicks; canvas group alpha fades all.
class UiPainter {
public:
    UiPainter(TextureCache& textures, const std::filesystem::path& fontFile);

    // `graphics` laid out for this frame, in draw order (UiSystem::graphicsInDrawOrder), over
    // a screen of `screen` pixels wherever the viewport is.
    void draw(std::span<Graphic* const> graphics, PixelSize screen);
    // Tells the texture cache how large the cameras' pictures among `graphics` show, before
    // the cameras film them.
    void measurePictures(std::span<Graphic* const> graphics);

private:
    struct CachedLayout {
        Ref<const Text> text;
        std::string source;
        int fontSize = 0;
        bool rich = false;
        TextAlignment alignment = TextAlignment::MiddleCenter;
        Color color;
        Rect rect;
        std::vector<PlacedGlyph> glyphs;
    };

    void drawImage(const Image& image, const ElementFrame& frame, Color color);
    void drawRawImage(const RawImage& image, const ElementFrame& frame, Color color);
    void drawText(const Text& text, const ElementFrame& frame, Color color);
    // One letter, or with an outline width (in the label's units) its outline.
    void drawGlyph(const PlacedGlyph& placed, const ElementFrame& frame, Color color,
                   float outline);
    const std::vector<PlacedGlyph>& layout(const Text& text, const Rect& rect, Color color);

    TextureCache& textures_;
    Font font_;
    GlyphAtlas atlas_;
    UiBatch batch_;
    std::unordered_map<const Text*, CachedLayout> layouts_;
};

} // namespace brawn::frontend
