/*
 * Builds meshes from parts that exist in two states, rest and flexed, and turns the difference
 * into a blend shape. Sweeps, unit shapes, rods and capsules all end in one step that applies the
 * current placement and texture coordinate and appends to shared arrays. Those arrays stay in
 * step, one entry per vertex in each, so that rest and flexed can be subtracted vertex by vertex.
 * Placement and paint have to be set before the parts they are meant for. Two further helpers work
 * on finished meshes, adding a pose as a shape and making a mirrored twin.
 */
#include "content/kit/mesh_builder.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh.h"

namespace brawn::content {

namespace {

// Triangles wind clockwise seen from outside, so b - a × c - a points out of the surface.
std::vector<Vec3> faceSums(const std::vector<Vec3>& positions,
                           const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> sums(positions.size(), Vec3(0));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Left unnormalized, the cross product grows with the triangle's area, so large faces
        // weigh more in the smooth normal and a triangle squeezed to a line adds nothing.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    return sums;
}

// Smooth normals of a sweep: a ring's first and last points are one point of the surface, and
// so are all the points of a ring closed to a point.
std::vector<Vec3> sweepNormals(const std::vector<Vec3>& positions,
                               const std::vector<std::uint32_t>& indices, int rings, int sides) {
    // The sums of points that share a place are joined before being normalized; joining finished
    // normals would lose the weight of the faces.
    std::vector<Vec3> sums = faceSums(positions, indices);
    const auto stride = static_cast<std::size_t>(sides + 1);
    for (std::size_t r = 0; r < static_cast<std::size_t>(rings); ++r) {
        const std::size_t first = r * stride;
        const std::size_t last = first + static_cast<std::size_t>(sides);
        bool closed = true;
        for (std::size_t i = first; i <= last && closed; ++i) {
            closed = glm::length(positions[i] - positions[first]) < math::epsilon;
        }
        if (closed) {
            // Each point of a closed end touches only its own few faces, so the whole ring's sum
            // is given to all of them to make the tip shade as one point.
            Vec3 all(0);
            for (std::size_t i = first; i <= last; ++i) {
                all += sums[i];
            }
            for (std::size_t i = first; i <= last; ++i) {
                sums[i] = all;
            }
        } else {
            // Without this the sweep would show a crease where it closes on itself.
            sums[first] = sums[last] = sums[first] + sums[last];
        }
    }
    for (Vec3& n : sums) {
        n = math::normalizedOrZero(n);
    }
    return sums;
}

Vec3 transformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1));
}

} // namespace

Mat4 placed(Vec3 position, Vec3 size, Vec3 degrees) {
    const Mat4 move = glm::translate(Mat4(1), position);
    const Mat4 turn = glm::mat4_cast(math::fromEuler(degrees));
    // Read from the right: a point is scaled, then turned, then moved, so the size applies along
    // the shape's own axes.
    return move * turn * glm::scale(Mat4(1), size);
}

void MeshBuilder::sweep(int rings, int sides, const Surface& rest, const Surface& flexed) {
    std::vector<Vec3> at;
    std::vector<Vec3> flexedAt;
    for (int r = 0; r < rings; ++r) {
        // Needs at least two rings, as one ring would divide by zero.
        const float along = static_cast<float>(r) / static_cast<float>(rings - 1);
        for (int s = 0; s <= sides; ++s) {
            // The remainder sends the last point back to 0 instead of 1, so it lands exactly on
            // the first even if the surface function does not quite close.
            const float around = static_cast<float>(s % sides) / static_cast<float>(sides);
            at.push_back(rest(along, around));
            // A part without a flexed surface repeats its rest points exactly, so it adds no
            // movement to the blend shape.
            flexedAt.push_back(flexed ? flexed(along, around) : at.back());
        }
    }
    std::vector<std::uint32_t> indices;
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const auto a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            const auto b = a + stride;
            // The faces point outward when the rings follow each other toward -y. At the point 1,
            // 0, 0 the step around goes to +z and the step along to -y, and their cross product is
            // +x; rings running upward would turn the surface inside out.
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) {
                indices.push_back(i);
            }
        }
    }
    // Both sets are worked out before the call below, which moves the positions away.
    std::vector<Vec3> restNormals = sweepNormals(at, indices, rings, sides);
    std::vector<Vec3> flexedNormals = sweepNormals(flexedAt, indices, rings, sides);
    part(std::move(at), std::move(flexedAt), std::move(restNormals), std::move(flexedNormals),
         std::move(indices));
}

void MeshBuilder::shape(Shape shape, const Mat4& rest) {
    // The parameter hides the method of the same name, hence `this`.
    this->shape(shape, rest, rest);
}

void MeshBuilder::shape(Shape shape, const Mat4& rest, const Mat4& flexed) {
    // The unit shapes carry their own normals; placing a shape turns them with it.
    const Mesh& unit = *unitMesh(shape);
    // The inverse transpose keeps normals at right angles to a surface stretched unequally. A
    // matrix with a zero scale has no inverse, so flat shapes still need some thickness here.
    const glm::mat3 restNormal = glm::transpose(glm::inverse(glm::mat3(rest)));
    const glm::mat3 flexedNormal = glm::transpose(glm::inverse(glm::mat3(flexed)));
    std::vector<Vec3> at;
    std::vector<Vec3> flexedAt;
    std::vector<Vec3> restNormals;
    std::vector<Vec3> flexedNormals;
    for (std::size_t i = 0; i < unit.vertexCount(); ++i) {
        at.push_back(transformPoint(rest, unit.positions()[i]));
        flexedAt.push_back(transformPoint(flexed, unit.positions()[i]));
        restNormals.push_back(glm::normalize(restNormal * unit.normals()[i]));
        flexedNormals.push_back(glm::normalize(flexedNormal * unit.normals()[i]));
    }
    part(std::move(at), std::move(flexedAt), std::move(restNormals), std::move(flexedNormals),
         unit.indices());
}

void MeshBuilder::rod(Vec3 from, Vec3 to, float radius) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // Looking along the rod aims +z at `to`, and the quarter turn about x first lays the
    // cylinder's y axis onto +z. Within about 8 degrees of vertical, up is nearly parallel to the
    // rod and can't fix the roll, so forward takes its place.
    const Quat turn =
        length > math::epsilon
            ? math::lookRotation(along / length,
                                 std::abs(along.y) > 0.99f * length ? math::forward : math::up) *
                  math::fromEuler({90, 0, 0})
            : math::identity();
    const Mat4 placement = glm::translate(Mat4(1), (from + to) * 0.5f) * glm::mat4_cast(turn) *
                           glm::scale(Mat4(1), {2 * radius, length, 2 * radius});
    shape(Shape::Cylinder, placement);
}

void MeshBuilder::capsule(Vec3 from, Vec3 to, float radius) {
    rod(from, to, radius);
    shape(Shape::Pebble, placed(from, Vec3(2 * radius)));
    shape(Shape::Pebble, placed(to, Vec3(2 * radius)));
}

void MeshBuilder::part(std::vector<Vec3> rest, std::vector<Vec3> flexed,
                       std::vector<Vec3> restNormals, std::vector<Vec3> flexedNormals,
                       std::vector<std::uint32_t> indices) {
    // Taken before anything is appended, as the part's own indices count from 0 and have to be
    // shifted past the vertices already here.
    const auto base = static_cast<std::uint32_t>(rest_.size());
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement_)));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        rest_.push_back(transformPoint(placement_, rest[i]));
        flexed_.push_back(transformPoint(placement_, flexed[i]));
        restNormals_.push_back(math::normalizedOrZero(turn * restNormals[i]));
        flexedNormals_.push_back(math::normalizedOrZero(turn * flexedNormals[i]));
    }
    // Resizing fills only the new entries, so earlier parts keep the coordinate they were painted
    // with.
    uvs_.resize(rest_.size(), uv_);
    for (std::uint32_t i : indices) {
        indices_.push_back(base + i);
    }
}

bool MeshBuilder::moves() const {
    // An exact comparison of positions; a part whose normals alone differ does not count as
    // moving.
    return rest_ != flexed_;
}

std::shared_ptr<Mesh> MeshBuilder::build(const std::string& name,
                                         const std::string& shapeName) const {
    auto mesh = std::make_shared<Mesh>(name);
    // Texture coordinates are passed on only once something was painted. Parts added before the
    // first paint then carry 0, 0.
    mesh->setVertices(rest_, restNormals_, painted_ ? uvs_ : std::vector<Vec2>{});
    mesh->setIndices(indices_);
    if (moves()) {
        std::vector<Vec3> deltas;
        std::vector<Vec3> normalDeltas;
        for (std::size_t i = 0; i < rest_.size(); ++i) {
            deltas.push_back(flexed_[i] - rest_[i]);
            normalDeltas.push_back(flexedNormals_[i] - restNormals_[i]);
        }
        mesh->addBlendShape(shapeName, std::move(deltas), std::move(normalDeltas));
    }
    return mesh;
}

} // namespace brawn::content

namespace brawn::content {

// Vertices are matched by index alone, so `posed` needs at least as many as `base`, in the same
// order, with normals for each.
void addShape(Mesh& base, const std::string& name, const Mesh& posed) {
    std::vector<Vec3> deltas;
    std::vector<Vec3> normalDeltas;
    for (std::size_t i = 0; i < base.vertexCount(); ++i) {
        deltas.push_back(posed.positions()[i] - base.positions()[i]);
        normalDeltas.push_back(posed.normals()[i] - base.normals()[i]);
    }
    base.addBlendShape(name, std::move(deltas), std::move(normalDeltas));
}

std::shared_ptr<Mesh> mirrored(const Mesh& mesh, const std::string& name) {
    const Vec3 flip{-1, 1, 1};
    auto flipAll = [flip](const std::vector<Vec3>& in) {
        std::vector<Vec3> out;
        out.reserve(in.size());
        for (const Vec3& v : in) {
            out.push_back(v * flip);
        }
        return out;
    };
    auto twin = std::make_shared<Mesh>(name);
    twin->setVertices(flipAll(mesh.positions()), flipAll(mesh.normals()), mesh.uvs());
    std::vector<std::uint32_t> indices = mesh.indices();
    // Turning x over turns every face inside out: wind them the other way.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::swap(indices[t + 1], indices[t + 2]);
    }
    twin->setIndices(std::move(indices));
    for (const BlendShape& shape : mesh.blendShapes()) {
        // Moves are directions, so the same flip of x mirrors them. Names and order stay, so one
        // weight index drives both twins.
        twin->addBlendShape(shape.name, flipAll(shape.deltaPositions), flipAll(shape.deltaNormals));
    }
    return twin;
}

} // namespace brawn::content
