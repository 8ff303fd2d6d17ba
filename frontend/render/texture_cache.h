#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "frontend/gl/gl_name.h"

namespace brawn {
class Texture;
}

namespace brawn::frontend {

// The GL copies of the textures materials, sprites and raw images show, made on first use and
// uploaded again whenever a texture's pixels change (its version goes up), as tattoo ink does
// stroke by stroke. A texture a camera draws into shows what the camera drew. Any other
// texture without pixels (an authored picture this build does not carry) shows as plain
// white, so its tint colour still reads.
class TextureCache {
public:
    TextureCache();

    // The GL texture for `texture`; the white one for null or for a texture without pixels.
    GLuint get(const std::shared_ptr<Texture>& texture);
    GLuint white() const { return white_.get(); }
    // Some of the texture's pixels are not fully opaque, so what shows it must be blended.
    bool seeThrough(const std::shared_ptr<Texture>& texture);
    // The framebuffer that draws into `texture` (which has no pixels of its own), made on first
    // use; 0 when the driver cannot make one.
    GLuint renderTarget(const std::shared_ptr<Texture>& texture);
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
    };

    // The entry of a texture with pixels, uploaded as its pixels are now.
    Entry& entry(const std::shared_ptr<Texture>& texture);
    // The live render target of `texture`, or null.
    Target* targetOf(const std::shared_ptr<Texture>& texture);

    GlTexture white_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<const Texture*, Target> targets_;
};

} // namespace brawn::frontend
