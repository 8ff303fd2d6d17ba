#pragma once

// The one place that knows which OpenGL the front-end draws with: OpenGL 3.3 core through
// epoxy on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser. Everything else is written in
// the subset the two share, shaders included; only their version line differs.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace brawn::frontend {

#ifdef __EMSCRIPTEN__
// GLSL ES gives vertex and fragment shaders different default precisions; a uniform both use
// must agree, so both get the desktop's.
inline constexpr const char* glslVersionLine = "#version 300 es\n"
                                               "precision highp float;\n"
                                               "precision highp int;\n";
#else
inline constexpr const char* glslVersionLine = "#version 330 core\n";
#endif

} // namespace brawn::frontend
