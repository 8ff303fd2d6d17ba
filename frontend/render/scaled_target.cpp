/*
 * Redirects drawing into an offscreen colour and depth buffer, then copies the colour, scaled,
 * onto the window. begin() must come before end(), which reads the buffers without checking that
 * they exist. The buffers are reused from frame to frame while the size stays the same, and the
 * scissor test is left off.
 */
#include "frontend/render/scaled_target.h"

namespace brawn::frontend {

void ScaledTarget::begin(PixelSize size) {
    if (!buffers_ || buffers_->size != size) {
        // Frees the old buffers before the new ones are made, so both sizes are never held at
        // once.
        buffers_.reset();
        buffers_.emplace();
        buffers_->size = size;
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_->color.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_->depth.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, buffers_->framebuffer.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers_->color.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers_->depth.get());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_->framebuffer.get());
    // A scissor box left from other drawing would limit the clear below to part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.width, size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScaledTarget::end(int x, int y, PixelSize area) {
    const PixelSize size = buffers_->size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers_->framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied; GL allows linear filtering for colour but not for depth.
    glBlitFramebuffer(0, 0, size.width, size.height, x, y, x + area.width, y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace brawn::frontend
