#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace brawn {

// A named deformation of a mesh: per-vertex offsets added at full weight (100).
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaPositions;
    // Empty when the shape does not change the normals.
    std::vector<Vec3> deltaNormals;
};

// The shape of a rendered object: vertex positions, normals and texture coordinates, triangles
// as index triples, and blend shapes. Arrays are laid out for the front-end to upload as they
// stand. Meshes are assets shared by std::shared_ptr<Mesh> between renderers.
class Mesh {
public:
    explicit Mesh(std::string name = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t vertexCount() const { return positions_.size(); }

    // Replaces the vertices; blend shapes of another vertex count and triangles naming
    // vertices past the new ones are dropped. Normals and
    // uvs may be empty, otherwise one per vertex (std::invalid_argument if not).
    void setVertices(std::vector<Vec3> positions, std::vector<Vec3> normals = {},
                     std::vector<Vec2> uvs = {});
    // Triangles as triples of vertex indices; a count that is not a multiple of three or an
    // index past the vertices raises std::invalid_argument.
    void setIndices(std::vector<std::uint32_t> indices);
    // Smooth normals from the triangles, for shapes built in code.
    void recalculateNormals();

    // Returns the index of the new shape. Deltas must match the vertex count (normal deltas
    // may be empty), else std::invalid_argument.
    int addBlendShape(std::string name, std::vector<Vec3> deltaPositions,
                      std::vector<Vec3> deltaNormals = {});
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // An index out of range raises std::out_of_range.
    const BlendShape& blendShape(int index) const;
    // -1 when there is no shape of that name.
    int blendShapeIndex(std::string_view name) const;
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }

    // The box around the base positions (blend shapes not included).
    const Bounds& bounds() const { return bounds_; }

    // Base positions plus every shape's deltas × weight / 100, written into `out` (resized to
    // the vertex count). Weights past the shapes are ignored; missing weights count as 0.
    void deformPositions(std::span<const float> weights, std::vector<Vec3>& out) const;
    // The same for the normals, renormalised; base normals when no shape moves them.
    void deformNormals(std::span<const float> weights, std::vector<Vec3>& out) const;

private:
    void recalculateBounds();

    std::string name_;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

} // namespace brawn
