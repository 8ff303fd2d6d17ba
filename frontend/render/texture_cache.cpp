/*
 * Keeps GL copies in two maps keyed by texture address: entries for textures with pixels, uploaded
 * with mip levels and refreshed by version, and targets for textures without, drawn through a
 * framebuffer. The lookups pick the map by hasPixels. For a target, shownAt gathers the size
 * wanted, then renderTarget uses it, remakes the storage if it differs and clears it for the next
 * round. A stored item counts as a hit only while its weak pointer still locks to the same
 * texture.
 */
#include "frontend/render/texture_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frontend/render/mip_chain.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"

namespace brawn::frontend {

namespace {

// `pixels` must hold width * height * 4 bytes. The texture is left bound to GL_TEXTURE_2D.
void upload(GLuint name, int width, int height, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const std::span<const std::uint8_t> level0(pixels, static_cast<std::size_t>(width) *
                                                           static_cast<std::size_t>(height) * 4);
    MipChain::forEachLevel(width, height, level0,
                           [](int level, int w, int h, const std::uint8_t* smaller) {
                               glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA,
                                            GL_UNSIGNED_BYTE, smaller);
                           });
    // This filter reads the smaller levels too, and GL treats a texture with a missing level as
    // incomplete, so they are uploaded together with level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

// Uploads a single white pixel, so a GL context must already be current when the cache is built.
TextureCache::TextureCache() {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    upload(white_.get(), 1, 1, white.data());
}

GLuint TextureCache::get(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        return white_.get();
    }
    if (!texture->hasPixels()) {
        const Target* target = targetOf(texture);
        // A target that shownAt made but no camera has drawn into has no storage yet and is not
        // complete, so white stands in for it.
        return target && target->complete ? target->colour.get() : white_.get();
    }
    return entry(texture).gl.get();
}

bool TextureCache::seeThrough(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        return false;
    }
    if (!texture->hasPixels()) {
        // What a camera draws may leave its clear colour's alpha around the picture.
        return targetOf(texture) != nullptr;
    }
    // Alpha is learnt during upload, so asking this first may upload the texture just as get
    // would.
    return entry(texture).seeThrough;
}

TextureCache::Target* TextureCache::targetOf(const std::shared_ptr<Texture>& texture) {
    auto it = targets_.find(texture.get());
    // The address alone proves nothing: a new texture may sit where a dead one was. The dead one's
    // weak pointer locks to null, so the comparison fails.
    return it != targets_.end() && it->second.texture.lock() == texture ? &it->second : nullptr;
}

PixelSize TextureCache::filmedSize(PixelSize own, Vec2 pixels) {
    constexpr float steps = 16;
    // The larger ratio wins, so neither side is filmed too small. A 512x256 texture shown over
    // 200x50 gives 0.39 and 0.195; 0.39 * 16 is 6.25, rounded up to 7, so the scale is 7/16 and
    // the result 224x112.
    const float wanted = std::max(pixels.x / static_cast<float>(std::max(own.width, 1)),
                                  pixels.y / static_cast<float>(std::max(own.height, 1)));
    const float scale = std::clamp(std::ceil(wanted * steps) / steps, 1 / steps, 1.0f);
    // A thin texture could round to zero on its short side, hence the floor of one pixel.
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(own.width) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(own.height) * scale)))};
}

void TextureCache::shownAt(const std::shared_ptr<Texture>& texture, Vec2 pixels) {
    if (!texture || texture->hasPixels()) {
        return;
    }
    Target& target = targetFor(texture);
    const PixelSize size = filmedSize({texture->width(), texture->height()}, pixels);
    // Both sizes are scaled from the same shape, so the maximum of each side is simply the larger
    // picture, not a mix of two.
    target.shown = {std::max(target.shown.width, size.width),
                    std::max(target.shown.height, size.height)};
}

TextureCache::TargetFrame TextureCache::renderTarget(const std::shared_ptr<Texture>& texture) {
    Target& target = targetFor(texture);
    PixelSize size = target.shown;
    // Nothing showed the picture since the last one: keep the size it has, or start at the
    // texture's own size the first time.
    if (size.width == 0) {
        size = target.size.width > 0 ? target.size : PixelSize{texture->width(), texture->height()};
    }
    // allocate records the size even when it fails, so a size the driver refused is not tried
    // again until another is wanted.
    if (size != target.size) {
        target.complete = allocate(target, *texture, size);
    }
    // Starting again from zero lets the picture shrink when the screens next show it smaller.
    target.shown = {};
    return target.complete ? TargetFrame{target.frame.get(), target.size} : TargetFrame{};
}

TextureCache::Target& TextureCache::targetFor(const std::shared_ptr<Texture>& texture) {
    if (Target* target = targetOf(texture)) {
        return *target;
    }
    // A leftover of a dead texture at this address would make emplace keep the old item, so it
    // goes first.
    targets_.erase(texture.get());
    return targets_.emplace(texture.get(), Target{texture, {}, {}, {}, false, {}, {}})
        .first->second;
}

bool TextureCache::allocate(Target& t, const Texture& texture, PixelSize size) {
    t.size = size;
    glBindTexture(GL_TEXTURE_2D, t.colour.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // Shown about its own size: no mip levels, whose making each frame would cost a software
    // renderer more than the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    // The caller may be in the middle of drawing into another framebuffer, so its binding is put
    // back below. The texture and renderbuffer bindings are not restored.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, t.frame.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth.get());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Log::error("the driver cannot draw into the texture '" + texture.name() + "'");
    }
    return complete;
}

TextureCache::Entry& TextureCache::entry(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && it->second.texture.lock() != texture) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // A new entry falls through to the upload whatever the texture's version is; only one
        // found in the map may return early.
        it = entries_.emplace(texture.get(), Entry{texture, GlTexture(), 0, false}).first;
    } else if (it->second.version == texture->version()) {
        return it->second;
    }
    Entry& e = it->second;
    const std::vector<std::uint8_t>& pixels = texture->pixels();
    upload(e.gl.get(), texture->width(), texture->height(), pixels.data());
    e.version = texture->version();
    e.seeThrough = false;
    // Alpha is the fourth byte of each pixel, so this reads bytes 3, 7, 11 and so on, and stops at
    // the first below 255.
    for (std::size_t i = 3; i < pixels.size() && !e.seeThrough; i += 4) {
        e.seeThrough = pixels[i] < 255;
    }
    return e;
}

void TextureCache::collect() {
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
    std::erase_if(targets_, [](const auto& item) { return item.second.texture.expired(); });
}

} // namespace brawn::frontend
