#include "frontend/render/frame_painter.h"

#include "platform/engine/engine.h"

namespace brawn::frontend {

FramePainter::FramePainter(const std::filesystem::path& fontFile)
    : scene_(textures_), ui_(textures_, fontFile) {}

void FramePainter::paint(Engine& engine, const GameArea& area, PixelSize drawable) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.width, drawable.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const int y = area.glY(drawable.height);
    glViewport(area.x, y, area.width, area.height);
    glScissor(area.x, y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    scene_.draw(engine.scene(), engine.renderSettings());
    ui_.draw(engine.ui(), area.size());
    glDisable(GL_SCISSOR_TEST);
}

} // namespace brawn::frontend
