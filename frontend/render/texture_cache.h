#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "frontend/gl/gl_name.h"
#include "frontend/window/game_area.h"
#include "platform/core/math.h"

namespace brawn {
class Texture;
}

namespace brawn::frontend {

// The GL copies of the textures materials, sprites and raw images show, made on first use and
// uploaded again whenever a texture's pixels change (its version goes up), as tattoo ink does
// stroke by stroke. A texture a camera draws into shows what the camera drew. Any other
// texture without pixels (an authored picture this build does not carry) shows as plain
// white, so its tint colour still reads. A camera's picture is filmed at the size the screens
// show it (never above the texture's own), so a small screen pays for no pixels it cannot show.
class TextureCache {
public:
    // Where a camera draws: its framebuffer (0 when there is none) and its size in pixels.
    struct TargetFrame {
        GLuint frame = 0;
        PixelSize size;
    };

    TextureCache();

    // The GL texture for `texture`; the white one for null or for a texture without pixels.
    GLuint get(const std::shared_ptr<Texture>& texture);
    GLuint white() const { return white_.get(); }
    // Some of the texture's pixels are not fully opaque, so what shows it must be blended.
    bool seeThrough(const std::shared_ptr<Texture>& texture);
    // The framebuffer that draws into `texture` (which has no pixels of its own), made on first
    // use and made again when the screens show the picture at another size; frame 0 when the
    // driver cannot make one.
    TargetFrame renderTarget(const std::shared_ptr<Texture>& texture);
    // The screens showed `texture` over this many pixels: the next picture its camera takes is
    // filmed at the largest size shown since the last one, the texture's own shape kept.
    void shownAt(const std::shared_ptr<Texture>& texture, Vec2 pixels);
    // The size a camera films a texture of `own` size at when it is shown over `pixels`: scaled
    // down evenly, in steps of a sixteenth so a growing picture is not made again every frame.
    static PixelSize filmedSize(PixelSize own, Vec2 pixels);
    // Frees the copies of textures that no longer exist.
    void collect();

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        GlTexture gl;
        std::uint64_t version = 0;
        bool seeThrough = false;
    };

    struct Target {
        std::weak_ptr<const Texture> texture;
        GlTexture colour;
        GlRenderbuffer depth;
        GlFramebuffer frame;
        bool complete = false;
        // Zero until the first picture is filmed.
        PixelSize size;
        // The largest size shown since the last picture; zero when none was.
        PixelSize shown;
    };

    // The render target of `texture`, made (without storage) if there is none.
    Target& targetFor(const std::shared_ptr<Texture>& texture);
    // Gives `target` storage of `size`; false when the driver cannot draw into it.
    static bool allocate(Target& target, const Texture& texture, PixelSize size);

    // The entry of a texture with pixels, uploaded as its pixels are now.
    Entry& entry(const std::shared_ptr<Texture>& texture);
    // The live render target of `texture`, or null.
    Target* targetOf(const std::shared_ptr<Texture>& texture);

    GlTexture white_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<const Texture*, Target> targets_;
};

} // namespace brawn::frontend
