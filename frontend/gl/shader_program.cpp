/*
 * Compiles a vertex and a fragment shader and links them into one program, throwing with GL's log
 * when a step fails. Each stage is held by a ShaderStage only for the length of the constructor,
 * and the linked program is what remains. Since a throwing constructor never reaches its own
 * destructor, both failure paths delete their GL object by hand first.
 */
#include "frontend/gl/shader_program.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace brawn::frontend {

namespace {

// One compiled stage, deleted once the program is linked.
class ShaderStage {
public:
    ShaderStage(GLenum type, std::string_view source, std::string_view programName)
        : shader_(glCreateShader(type)) {
        // GLSL wants the version line first, so `source` must not bring its own.
        const std::string text = std::string(glslVersionLine) + std::string(source);
        const char* data = text.c_str();
        glShaderSource(shader_, 1, &data, nullptr);
        glCompileShader(shader_);
        GLint ok = GL_FALSE;
        glGetShaderiv(shader_, GL_COMPILE_STATUS, &ok);
        if (ok != GL_TRUE) {
            GLint length = 0;
            glGetShaderiv(shader_, GL_INFO_LOG_LENGTH, &length);
            // At least one zeroed char, so an empty log still reads as an empty string.
            std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
            glGetShaderInfoLog(shader_, length, nullptr, log.data());
            glDeleteShader(shader_);
            throw std::runtime_error(std::string(programName) +
                                     (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                     " shader: " + log.data());
        }
    }
    ~ShaderStage() { glDeleteShader(shader_); }
    ShaderStage(const ShaderStage&) = delete;
    ShaderStage& operator=(const ShaderStage&) = delete;

    GLuint get() const { return shader_; }

private:
    GLuint shader_;
};

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource) {
    const ShaderStage vertex(GL_VERTEX_SHADER, vertexSource, name);
    // If this one throws, the vertex stage is cleaned up by its destructor and no program exists
    // yet.
    const ShaderStage fragment(GL_FRAGMENT_SHADER, fragmentSource, name);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex.get());
    glAttachShader(program_, fragment.get());
    glLinkProgram(program_);
    // A shader still attached would outlive its deletion until the program goes; detaching lets
    // both go at the end of this constructor.
    glDetachShader(program_, vertex.get());
    glDetachShader(program_, fragment.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw std::runtime_error(std::string(name) + " shader program: " + log.data());
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

} // namespace brawn::frontend
