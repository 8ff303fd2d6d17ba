#include "frontend/render/texture_cache.h"

#include <array>

#include "platform/render/texture.h"

namespace brawn::frontend {

namespace {

void upload(GLuint name, int width, int height, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

TextureCache::TextureCache() {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    upload(white_.get(), 1, 1, white.data());
}

GLuint TextureCache::get(const std::shared_ptr<Texture>& texture) {
    if (!texture || !texture->hasPixels()) {
        return white_.get();
    }
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && it->second.texture.lock() != texture) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_.emplace(texture.get(), Entry{texture, GlTexture(), 0}).first;
        upload(it->second.gl.get(), texture->width(), texture->height(), texture->pixels().data());
        it->second.version = texture->version();
    } else if (it->second.version != texture->version()) {
        upload(it->second.gl.get(), texture->width(), texture->height(), texture->pixels().data());
        it->second.version = texture->version();
    }
    return it->second.gl.get();
}

void TextureCache::collect() {
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
}

} // namespace brawn::frontend
