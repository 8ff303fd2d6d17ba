#pragma once

#include <filesystem>
#include <optional>

#include "frontend/render/scaled_target.h"
#include "frontend/render/scene_renderer.h"
#include "frontend/render/texture_cache.h"
#include "frontend/ui/ui_painter.h"
#include "frontend/window/game_area.h"

namespace brawn {
class Engine;
}

namespace brawn::frontend {

// Paints one whole frame of the game: black bars around the game area, then inside it the
// scene through its cameras and the screens over it. The scene is drawn with fewer pixels
// and stretched over the area when the render scale asks for it or when the screens hide most
// of it, and not at all when they hide all of it; the screens are always drawn sharp.
class FramePainter {
public:
    explicit FramePainter(const std::filesystem::path& fontFile);

    // The engine's screen must already be the area's size (the cameras and canvases read it).
    void paint(Engine& engine, const GameArea& area, PixelSize drawable);

    // The share of the area's width and height the scene is drawn at: `setting` when given,
    // else full on a graphics card and `softwareScale` on a software renderer; at most
    // `hiddenScale` under screens that hide most of the scene.
    static float sceneScale(std::optional<float> setting, bool softwareRenderer, float cover);
    static constexpr float softwareScale = 0.625f;
    static constexpr float hiddenScale = 0.5f;
    // Screens that hide this much of the scene let it be drawn at hiddenScale.
    static constexpr float mostlyHidden = 0.6f;

private:
    // Black over the whole drawable (the bars), with the depth cleared for the scene.
    static void clearDrawable();

    TextureCache textures_;
    SceneRenderer scene_;
    UiPainter ui_;
    ScaledTarget scaled_;
    bool softwareRenderer_;
};

} // namespace brawn::frontend
