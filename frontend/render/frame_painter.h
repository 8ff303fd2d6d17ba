#pragma once

#include <filesystem>

#include "frontend/render/scene_renderer.h"
#include "frontend/render/texture_cache.h"
#include "frontend/ui/ui_painter.h"
#include "frontend/window/game_area.h"

namespace brawn {
class Engine;
}

namespace brawn::frontend {

// Paints one whole frame of the game: black bars around the game area, then inside it the
// scene through its cameras and the screens over it.
class FramePainter {
public:
    explicit FramePainter(const std::filesystem::path& fontFile);

    // The engine's screen must already be the area's size (the cameras and canvases read it).
    void paint(Engine& engine, const GameArea& area, PixelSize drawable);

private:
    TextureCache textures_;
    SceneRenderer scene_;
    UiPainter ui_;
};

} // namespace brawn::frontend
