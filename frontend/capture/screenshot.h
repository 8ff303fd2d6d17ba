#pragma once

#include <filesystem>

#include "frontend/window/game_area.h"

namespace brawn::frontend {

// Writes what was last drawn into the back buffer (the whole drawable, before the swap) to a
// PNG file. Returns false, having logged why, when the file cannot be written.
bool saveScreenshot(const std::filesystem::path& file, PixelSize drawable);

} // namespace brawn::frontend
