/*
 * Stores a mesh's vertex arrays, triangle indices and blend shapes, and computes normals, bounds
 * and blended vertices from them. The setters check sizes before storing, so the loops further
 * down index the arrays without checks of their own. Vertices have to be set first, because
 * indices and blend shapes are checked against the current vertex count. The deform methods leave
 * the mesh unchanged and write into the caller's buffer, so renderers with different weights can
 * share one mesh.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace brawn {

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

void Mesh::setVertices(std::vector<Vec3> positions, std::vector<Vec3> normals,
                       std::vector<Vec2> uvs) {
    const std::size_t n = positions.size();
    // Checked before anything is assigned, so a rejected call leaves the old mesh whole.
    if ((!normals.empty() && normals.size() != n) || (!uvs.empty() && uvs.size() != n)) {
        throw std::invalid_argument("mesh '" + name_ + "': normals and uvs need one per vertex");
    }
    positions_ = std::move(positions);
    normals_ = std::move(normals);
    uvs_ = std::move(uvs);
    // Dropping a shape moves the later ones down, so shape indices obtained earlier may no longer
    // fit.
    std::erase_if(blendShapes_, [n](const BlendShape& s) { return s.deltaPositions.size() != n; });
    // Triangles that name vertices no longer there would read past the arrays.
    if (std::any_of(indices_.begin(), indices_.end(), [n](std::uint32_t i) { return i >= n; })) {
        indices_.clear();
    }
    recalculateBounds();
}

void Mesh::setIndices(std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("mesh '" + name_ + "': indices must come in triples");
    }
    for (std::uint32_t i : indices) {
        if (i >= positions_.size()) {
            throw std::invalid_argument("mesh '" + name_ + "': index past the vertices");
        }
    }
    indices_ = std::move(indices);
}

void Mesh::recalculateNormals() {
    normals_.assign(positions_.size(), Vec3{0});
    // Written as t + 2 < size because size - 2 would wrap around on an empty unsigned size.
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        // The cross product's length is twice the triangle's area: legs of 2 and 3 at a right
        // angle give 6. Swapping two corners flips its direction, so winding decides which side
        // the normal points to.
        const std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        // Not normalised: larger triangles weigh more in the vertex normal.
        const Vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    // A vertex that no triangle uses still has a zero sum here, which a plain normalise would
    // divide by zero.
    for (Vec3& n : normals_) {
        n = math::normalizedOrZero(n);
    }
}

int Mesh::addBlendShape(std::string name, std::vector<Vec3> deltaPositions,
                        std::vector<Vec3> deltaNormals) {
    if (deltaPositions.size() != positions_.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != positions_.size())) {
        throw std::invalid_argument("mesh '" + name_ + "': blend shape '" + name +
                                    "' needs one delta per vertex");
    }
    // Names are not checked for duplicates; blendShapeIndex() finds the first. Growing the vector
    // can invalidate references returned by blendShape().
    blendShapes_.push_back({std::move(name), std::move(deltaPositions), std::move(deltaNormals)});
    return blendShapeCount() - 1;
}

const BlendShape& Mesh::blendShape(int index) const {
    if (index < 0 || index >= blendShapeCount()) {
        throw std::out_of_range("mesh '" + name_ + "' has no blend shape " + std::to_string(index));
    }
    return blendShapes_[static_cast<std::size_t>(index)];
}

int Mesh::blendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::deformPositions(std::span<const float> weights, std::vector<Vec3>& out) const {
    out = positions_;
    const std::size_t shapes = std::min(weights.size(), blendShapes_.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        // Weight 50 gives 0.5, so a delta of 2 moves the vertex by 1; weight 150 moves it by 3.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) {
            continue;
        }
        const std::vector<Vec3>& d = blendShapes_[s].deltaPositions;
        for (std::size_t v = 0; v < out.size(); ++v) {
            out[v] += d[v] * w;
        }
    }
}

void Mesh::deformNormals(std::span<const float> weights, std::vector<Vec3>& out) const {
    out = normals_;
    bool moved = false;
    const std::size_t shapes = std::min(weights.size(), blendShapes_.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        const float w = weights[s] / 100.0f;
        const std::vector<Vec3>& d = blendShapes_[s].deltaNormals;
        if (w == 0.0f || d.empty() || out.empty()) {
            continue;
        }
        moved = true;
        for (std::size_t v = 0; v < out.size(); ++v) {
            out[v] += d[v] * w;
        }
    }
    // Adding deltas changes the length of the normals, so they are normalised once after the last
    // shape. With no shape applied, the base normals go out exactly as stored.
    if (moved) {
        for (Vec3& n : out) {
            n = math::normalizedOrZero(n);
        }
    }
}

void Mesh::recalculateBounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vec3 lo = positions_.front();
    Vec3 hi = lo;
    for (const Vec3& p : positions_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

} // namespace brawn
