/*
 * Ties the lifetime of OpenGL objects to C++ objects through one move-only template. GlName holds
 * the name and decides when it is deleted, while the small kind structs supply the matching glGen
 * and glDelete calls. A name of 0 means that nothing is owned, which is the state a move leaves
 * behind.
 */
#pragma once

#include <utility>

#include "frontend/gl/gl.h"

namespace brawn::frontend {

// Owns one OpenGL object name and deletes it with itself, so GL objects follow C++ scope.
// `Kind` says how names of its sort are made and deleted. A context must be current at both
// ends of its life.
template <class Kind> class GlName {
public:
    // Default construction already calls GL, so a member of this type needs a current context when
    // its owner is built.
    GlName() : name_(Kind::create()) {}
    ~GlName() { release(); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        // Without this check a self-move would delete the name and then keep it.
        if (this != &other) {
            release();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    // A copy would delete the same name a second time.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint get() const { return name_; }

private:
    void release() {
        // Skipping 0 also means that a moved-from object makes no GL call when it is destroyed.
        if (name_ != 0) {
            Kind::destroy(name_);
        }
    }

    GLuint name_;
};

// A kind is a stateless pair of static functions; another sort of object needs only the same two.
struct GlBufferKind {
    static GLuint create() {
        // Stays 0 if GL makes no name, and release() then has nothing to delete.
        GLuint name = 0;
        glGenBuffers(1, &name);
        return name;
    }
    static void destroy(GLuint name) { glDeleteBuffers(1, &name); }
};

// Contexts do not share vertex arrays, so the one that made the name must be current when it is
// deleted.
struct GlVertexArrayKind {
    static GLuint create() {
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        return name;
    }
    static void destroy(GLuint name) { glDeleteVertexArrays(1, &name); }
};

struct GlTextureKind {
    static GLuint create() {
        GLuint name = 0;
        glGenTextures(1, &name);
        return name;
    }
    static void destroy(GLuint name) { glDeleteTextures(1, &name); }
};

// Like vertex arrays, framebuffers belong to the one context that made them.
struct GlFramebufferKind {
    static GLuint create() {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        return name;
    }
    static void destroy(GLuint name) { glDeleteFramebuffers(1, &name); }
};

struct GlRenderbufferKind {
    static GLuint create() {
        GLuint name = 0;
        glGenRenderbuffers(1, &name);
        return name;
    }
    static void destroy(GLuint name) { glDeleteRenderbuffers(1, &name); }
};

struct GlSamplerKind {
    static GLuint create() {
        GLuint name = 0;
        glGenSamplers(1, &name);
        return name;
    }
    static void destroy(GLuint name) { glDeleteSamplers(1, &name); }
};

using GlBuffer = GlName<GlBufferKind>;
using GlFramebuffer = GlName<GlFramebufferKind>;
using GlRenderbuffer = GlName<GlRenderbufferKind>;
using GlSampler = GlName<GlSamplerKind>;
using GlVertexArray = GlName<GlVertexArrayKind>;
using GlTexture = GlName<GlTextureKind>;

} // namespace brawn::frontend
