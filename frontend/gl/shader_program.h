#pragma once

#include <string_view>

#include "frontend/gl/gl.h"

namespace brawn::frontend {

// A linked GLSL program. Sources are written in the subset GLSL 3.30 core and GLSL ES 3.00
// share (explicit attribute locations, in/out, one fragment output), so the browser's build
// only changes the version line (frontend/gl/gl.h), which is added here.
class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's or linker's log, naming the program.
    ShaderProgram(std::string_view name, std::string_view vertexSource,
                  std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not have; GL ignores writes there.
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

} // namespace brawn::frontend
