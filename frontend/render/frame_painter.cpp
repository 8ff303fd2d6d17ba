/*
 * Paints a frame by first laying out the screens and measuring how much of the scene they hide,
 * then choosing how to draw the scene: only its pictures, straight into the game area, or into a
 * smaller target that is stretched over it. The screens are painted last, except those drawn small
 * along with the scene. Viewport and scissor are shared GL state, so they are set again after each
 * step that may have changed them.
 */
#include "frontend/render/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "frontend/ui/scene_cover.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

namespace brawn::frontend {

namespace {

// Mesa's and the browsers' CPU rasterisers.
bool isSoftwareRenderer() {
    // The name may be null, which a string_view cannot be built from.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (std::string_view cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (renderer.find(cpu) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Screens that hide the scene wholly, give or take rounding.
constexpr float whollyHidden = 0.999f;

} // namespace

// Asks GL for the renderer's name, so a GL context must be current by now. The texture cache is
// declared before the two painters that are given it, so it is built first.
FramePainter::FramePainter(const std::filesystem::path& fontFile)
    : scene_(textures_), ui_(textures_, fontFile), softwareRenderer_(isSoftwareRenderer()) {}

float FramePainter::sceneScale(std::optional<float> setting, bool softwareRenderer, float cover) {
    float scale = setting ? *setting : (softwareRenderer ? softwareScale : 1.0f);
    // The cap only ever lowers the scale: under a cover of 0.7, 0.625 becomes 0.5 while a setting
    // of 0.4 stays.
    if (cover >= mostlyHidden) {
        scale = std::min(scale, hiddenScale);
    }
    return scale;
}

void FramePainter::paint(Engine& engine, const GameArea& area, PixelSize drawable) {
    // Clearing obeys the scissor, so it must be off for the bars to be cleared too.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.width, drawable.height);
    if (area.width <= 0 || area.height <= 0) {
        clearDrawable();
        return;
    }
    const int y = area.glY(drawable.height);
    const auto toArea = [&] {
        glViewport(area.x, y, area.width, area.height);
        glScissor(area.x, y, area.width, area.height);
        glEnable(GL_SCISSOR_TEST);
    };
    UiSystem& ui = engine.ui();
    // Cameras may have moved since the frame's pointer pass.
    ui.layout();
    const std::vector<Graphic*> graphics = ui.graphicsInDrawOrder();
    const std::span<Graphic* const> all(graphics);
    const SceneCover cover = SceneCover::of(graphics, area.size(), textures_, mostlyHidden);
    ui_.measurePictures(all);
    // Index of the first graphic to draw at full size; those before it go into the small target.
    std::size_t sharpFrom = 0;
    if (cover.scene >= whollyHidden) {
        clearDrawable();
        // Pictures the screens show are still taken.
        scene_.draw(engine.scene(), engine.renderSettings(), false);
    } else {
        const float scale =
            sceneScale(engine.settings().renderScale, softwareRenderer_, cover.scene);
        // An area of 1280 by 720 at 0.625 gives 800 by 450. At least one pixel is kept each way,
        // so a tiny scale cannot make an empty target.
        const PixelSize scaled{std::max(1, static_cast<int>(std::lround(area.width * scale))),
                               std::max(1, static_cast<int>(std::lround(area.height * scale)))};
        if (scaled == area.size()) {
            clearDrawable();
            toArea();
            scene_.draw(engine.scene(), engine.renderSettings());
        } else {
            // The stretched scene covers every pixel of an area without bars.
            if (area.size() != drawable || area.x != 0 || area.y != 0) {
                clearDrawable();
            }
            scaled_.begin(scaled);
            scene_.draw(engine.scene(), engine.renderSettings());
            // What a spanning image hides most of is drawn small with the scene, itself too.
            sharpFrom = cover.scene >= mostlyHidden ? cover.under : 0;
            // Sizes stay those of the full area although the target is smaller. With sharpFrom at
            // 0 the list is empty and nothing is drawn here.
            ui_.draw(all.first(sharpFrom), area.size());
            toArea();
            scaled_.end(area.x, y, area.size());
        }
    }
    // Needed on every path: the hidden scene's path has not set the area yet, and drawing the
    // scene may have changed the viewport.
    toArea();
    ui_.draw(all.subspan(sharpFrom), area.size());
    glDisable(GL_SCISSOR_TEST);
}

void FramePainter::clearDrawable() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace brawn::frontend
