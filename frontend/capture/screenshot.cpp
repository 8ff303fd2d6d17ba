/*
 * Reads the back buffer into memory, turns the rows over and writes them as an RGB PNG. Every step
 * relies on rows of exactly width × 3 bytes with no padding. It needs a current GL context, and it
 * leaves the pack alignment and read buffer changed.
 */
#include "frontend/capture/screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "frontend/gl/gl.h"
#include "platform/core/log.h"

namespace brawn::frontend {

bool saveScreenshot(const std::filesystem::path& file, PixelSize drawable) {
    if (drawable.width <= 0 || drawable.height <= 0) {
        Log::error("no picture to save as " + file.string());
        return false;
    }
    const auto w = static_cast<std::size_t>(drawable.width);
    const auto h = static_cast<std::size_t>(drawable.height);
    std::vector<std::uint8_t> pixels(w * h * 3);
    // GL's default alignment of 4 would pad a 5-pixel row from 15 bytes to 16 and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, drawable.width, drawable.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads from the bottom row up; a PNG starts at the top.
    std::vector<std::uint8_t> row(w * 3);
    // With 5 rows, 0 swaps with 4 and 1 with 3; the middle row stays.
    for (std::size_t y = 0; y < h / 2; ++y) {
        std::uint8_t* a = pixels.data() + y * w * 3;
        std::uint8_t* b = pixels.data() + (h - 1 - y) * w * 3;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    if (!stbi_write_png(file.c_str(), drawable.width, drawable.height, 3, pixels.data(),
                        drawable.width * 3)) {
        Log::error("cannot write the screenshot " + file.string());
        return false;
    }
    return true;
}

} // namespace brawn::frontend
