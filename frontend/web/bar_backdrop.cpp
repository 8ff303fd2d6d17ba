/*
 * Blits the outermost pixel line of the painted picture outwards over the empty bars of the
 * window. paint works out where the two bars and their edge lines lie; fill then copies one edge,
 * shrinks it level by level and stretches the smallest level over the bar. The levels stay in
 * chains_ from frame to frame and are rebuilt when the edge changes size.
 */
#include "frontend/web/bar_backdrop.h"

namespace brawn::frontend {

BarBackdrop::Level::Level(PixelSize s) : size(s) {
    glBindRenderbuffer(GL_RENDERBUFFER, color.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.get());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BarBackdrop::paint(const GameArea& area, PixelSize drawable) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const int x0 = area.x;
    const int y0 = area.glY(drawable.height);
    const int x1 = x0 + area.width;
    const int y1 = y0 + area.height;
    std::array<Bar, 2> bars;
    if (area.height < drawable.height) {
        // Below and above: the bottom and top rows of the picture.
        bars = {Bar{{x0, 0, x1, y0}, {x0, y0, x1, y0 + 1}},
                Bar{{x0, y1, x1, drawable.height}, {x0, y1 - 1, x1, y1}}};
    } else if (area.width < drawable.width) {
        // Left and right: its outer columns.
        bars = {Bar{{0, y0, x0, y1}, {x0, y0, x0 + 1, y1}},
                Bar{{x1, y0, drawable.width, y1}, {x1 - 1, y0, x1, y1}}};
    } else {
        return;
    }
    // Blits are clipped by the scissor test too, so a rectangle left on from painting would cut
    // the bars short.
    glDisable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        fill(chains_[i], bars[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void BarBackdrop::fill(std::vector<Level>& chain, const Bar& bar) {
    const auto& [bx0, by0, bx1, by1] = bar.bar;
    // An area flush with one side of the window leaves that bar without size, so there is nothing
    // to fill.
    if (bx1 <= bx0 || by1 <= by0) {
        return;
    }
    const auto& [ex0, ey0, ex1, ey1] = bar.edge;
    const PixelSize edge{ex1 - ex0, ey1 - ey0};
    if (chain.empty() || chain.front().size != edge) {
        chain.clear();
        // Each level halves the line's length, so a smooth blit averages pairs of pixels.
        const bool row = edge.height == 1;
        int length = row ? edge.width : edge.height;
        chain.emplace_back(edge);
        // An edge of 1080 pixels gives levels of 1080, 540, 270, 135, 68, 34 and 17; rounding up
        // keeps odd lengths from losing their last pixel.
        while (length > blurredLength) {
            length = (length + 1) / 2;
            chain.emplace_back(row ? PixelSize{length, 1} : PixelSize{1, length});
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, chain.front().framebuffer.get());
    // Source and target have the same size here, so nearest filtering copies the pixels exactly.
    glBlitFramebuffer(ex0, ey0, ex1, ey1, 0, 0, edge.width, edge.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const PixelSize from = chain[i - 1].size;
        const PixelSize to = chain[i].size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, chain[i - 1].framebuffer.get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, chain[i].framebuffer.get());
        glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    const PixelSize last = chain.back().size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, chain.back().framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The source is one pixel thick, so the linear filter blends along the edge while the colours
    // stay constant outwards.
    glBlitFramebuffer(0, 0, last.width, last.height, bx0, by0, bx1, by1, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

} // namespace brawn::frontend
