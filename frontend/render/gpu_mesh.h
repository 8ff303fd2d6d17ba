#pragma once

#include <cstddef>
#include <vector>

#include "frontend/gl/gl_name.h"
#include "platform/core/math.h"

namespace brawn {
class Mesh;
}

namespace brawn::frontend {

// A mesh's vertices and triangles in GL buffers. Positions and normals have buffers of their
// own so that a blend-shaped mesh streams just those two each frame while uvs and triangles stay.
class GpuMesh {
public:
    static constexpr GLuint positionAttribute = 0;
    static constexpr GLuint normalAttribute = 1;
    static constexpr GLuint uvAttribute = 2;

    explicit GpuMesh(const Mesh& mesh);

    // Replaces the positions and normals (deformed by blend shapes), one per vertex.
    void updateShape(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals);
    void draw() const;

    // The mesh still has the arrays it had when uploaded (meshes built in code replace theirs
    // wholesale, so a new array means new data).
    bool uploadedFrom(const Mesh& mesh) const;
    // The mesh came without normals: the shader shades its faces flat.
    bool hasNormals() const { return hasNormals_; }

private:
    GlVertexArray vertexArray_;
    GlBuffer positions_;
    GlBuffer normals_;
    GlBuffer uvs_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
    bool hasNormals_ = false;
    const void* positionData_ = nullptr;
    const void* indexData_ = nullptr;
    std::size_t vertexCount_ = 0;
};

} // namespace brawn::frontend
