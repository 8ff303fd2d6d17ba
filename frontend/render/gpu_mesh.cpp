/*
 * Uploads a mesh into GL buffers tied together by one vertex array, and draws it from there. The
 * constructor records the attribute layout once; updateShape then refills buffers without touching
 * that layout, and draw only has to bind the vertex array. uploadedFrom tells a caller whether the
 * upload still matches the mesh.
 */
#include "frontend/render/gpu_mesh.h"

#include "platform/render/mesh.h"

namespace brawn::frontend {

namespace {

template <class T>
void fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// The attribute remembers the buffer bound at this call, so the bind must come first. Stride 0
// means tightly packed values.
void attribute(GLuint index, GLuint buffer, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices().size())),
      hasNormals_(!mesh.normals().empty()), positionData_(mesh.positions().data()),
      indexData_(mesh.indices().data()), vertexCount_(mesh.vertexCount()) {
    glBindVertexArray(vertexArray_.get());
    // Blend shapes mean the positions and normals will be refilled often.
    const GLenum usage = mesh.blendShapeCount() > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    fill(GL_ARRAY_BUFFER, positions_.get(), mesh.positions(), usage);
    attribute(positionAttribute, positions_.get(), 3);
    if (hasNormals_) {
        fill(GL_ARRAY_BUFFER, normals_.get(), mesh.normals(), usage);
        attribute(normalAttribute, normals_.get(), 3);
    } else {
        // With its array off, the attribute reads one constant for all vertices.
        glDisableVertexAttribArray(normalAttribute);
        glVertexAttrib3f(normalAttribute, 0, 0, 0);
    }
    if (!mesh.uvs().empty()) {
        fill(GL_ARRAY_BUFFER, uvs_.get(), mesh.uvs(), GL_STATIC_DRAW);
        attribute(uvAttribute, uvs_.get(), 2);
    } else {
        glDisableVertexAttribArray(uvAttribute);
        glVertexAttrib2f(uvAttribute, 0, 0);
    }
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_.get(), mesh.indices(), GL_STATIC_DRAW);
    // The vertex array also records the index buffer, so it is unbound before other code can bind
    // a different one.
    glBindVertexArray(0);
}

// Refilling keeps the buffer names, so the vertex array stays valid and need not be bound. Normals
// that do not match the positions in number are skipped and the old ones stay.
void GpuMesh::updateShape(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) {
    fill(GL_ARRAY_BUFFER, positions_.get(), positions, GL_DYNAMIC_DRAW);
    if (hasNormals_ && normals.size() == positions.size()) {
        fill(GL_ARRAY_BUFFER, normals_.get(), normals, GL_DYNAMIC_DRAW);
    }
}

void GpuMesh::draw() const {
    if (indexCount_ == 0) {
        return;
    }
    glBindVertexArray(vertexArray_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

// Compares addresses and counts, not contents; the stored pointers are never read through.
bool GpuMesh::uploadedFrom(const Mesh& mesh) const {
    return mesh.positions().data() == positionData_ && mesh.indices().data() == indexData_ &&
           mesh.vertexCount() == vertexCount_ &&
           static_cast<GLsizei>(mesh.indices().size()) == indexCount_;
}

} // namespace brawn::frontend
