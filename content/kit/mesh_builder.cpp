#include "content/kit/mesh_builder.h"

#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh.h"

namespace brawn::content {

namespace {

// Points closer than this are one point to the smoothing, so seams and closed ends shade as
// one surface.
constexpr float weldGrid = 1e-4f;

std::tuple<long, long, long> key(Vec3 p) {
    return {std::lround(p.x / weldGrid), std::lround(p.y / weldGrid), std::lround(p.z / weldGrid)};
}

// Triangles wind clockwise seen from outside, so b - a × c - a points out of the surface.
std::vector<Vec3> smoothNormals(const std::vector<Vec3>& positions,
                                const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> sums(positions.size(), Vec3(0));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    std::map<std::tuple<long, long, long>, Vec3> welded;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        welded[key(positions[i])] += sums[i];
    }
    std::vector<Vec3> normals;
    normals.reserve(positions.size());
    for (const Vec3& p : positions) {
        normals.push_back(math::normalizedOrZero(welded[key(p)]));
    }
    return normals;
}

Vec3 transformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1));
}

} // namespace

Mat4 placed(Vec3 position, Vec3 size, Vec3 degrees) {
    const Mat4 move = glm::translate(Mat4(1), position);
    const Mat4 turn = glm::mat4_cast(math::fromEuler(degrees));
    return move * turn * glm::scale(Mat4(1), size);
}

void MeshBuilder::sweep(int rings, int sides, const Surface& rest, const Surface& flexed) {
    std::vector<Vec3> at;
    std::vector<Vec3> flexedAt;
    for (int r = 0; r < rings; ++r) {
        const float along = static_cast<float>(r) / static_cast<float>(rings - 1);
        for (int s = 0; s <= sides; ++s) {
            const float around = static_cast<float>(s % sides) / static_cast<float>(sides);
            at.push_back(rest(along, around));
            flexedAt.push_back(flexed ? flexed(along, around) : at.back());
        }
    }
    std::vector<std::uint32_t> indices;
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const auto a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            const auto b = a + stride;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) {
                indices.push_back(i);
            }
        }
    }
    part(std::move(at), std::move(flexedAt), std::move(indices));
}

void MeshBuilder::shape(Shape shape, const Mat4& rest) {
    this->shape(shape, rest, rest);
}

void MeshBuilder::shape(Shape shape, const Mat4& rest, const Mat4& flexed) {
    const Mesh& unit = *unitMesh(shape);
    std::vector<Vec3> at;
    std::vector<Vec3> flexedAt;
    for (const Vec3& p : unit.positions()) {
        at.push_back(transformPoint(rest, p));
        flexedAt.push_back(transformPoint(flexed, p));
    }
    if (shape == Shape::Cube) {
        // A box keeps its faces flat: only its own vertices share a normal.
        const glm::mat3 restNormal = glm::transpose(glm::inverse(glm::mat3(rest)));
        const glm::mat3 flexedNormal = glm::transpose(glm::inverse(glm::mat3(flexed)));
        const auto base = static_cast<std::uint32_t>(rest_.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            rest_.push_back(at[i]);
            flexed_.push_back(flexedAt[i]);
            restNormals_.push_back(glm::normalize(restNormal * unit.normals()[i]));
            flexedNormals_.push_back(glm::normalize(flexedNormal * unit.normals()[i]));
        }
        for (std::uint32_t i : unit.indices()) {
            indices_.push_back(base + i);
        }
        return;
    }
    part(std::move(at), std::move(flexedAt), unit.indices());
}

void MeshBuilder::part(std::vector<Vec3> rest, std::vector<Vec3> flexed,
                       std::vector<std::uint32_t> indices) {
    const std::vector<Vec3> restNormals = smoothNormals(rest, indices);
    const std::vector<Vec3> flexedNormals = smoothNormals(flexed, indices);
    const auto base = static_cast<std::uint32_t>(rest_.size());
    rest_.insert(rest_.end(), rest.begin(), rest.end());
    flexed_.insert(flexed_.end(), flexed.begin(), flexed.end());
    restNormals_.insert(restNormals_.end(), restNormals.begin(), restNormals.end());
    flexedNormals_.insert(flexedNormals_.end(), flexedNormals.begin(), flexedNormals.end());
    for (std::uint32_t i : indices) {
        indices_.push_back(base + i);
    }
}

bool MeshBuilder::moves() const {
    return rest_ != flexed_;
}

std::shared_ptr<Mesh> MeshBuilder::build(const std::string& name,
                                         const std::string& shapeName) const {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->setVertices(rest_, faceted_ ? std::vector<Vec3>{} : restNormals_);
    mesh->setIndices(indices_);
    if (moves()) {
        std::vector<Vec3> deltas;
        std::vector<Vec3> normalDeltas;
        for (std::size_t i = 0; i < rest_.size(); ++i) {
            deltas.push_back(flexed_[i] - rest_[i]);
            normalDeltas.push_back(flexedNormals_[i] - restNormals_[i]);
        }
        mesh->addBlendShape(shapeName, std::move(deltas),
                            faceted_ ? std::vector<Vec3>{} : std::move(normalDeltas));
    }
    return mesh;
}

} // namespace brawn::content

namespace brawn::content {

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
        twin->addBlendShape(shape.name, flipAll(shape.deltaPositions), flipAll(shape.deltaNormals));
    }
    return twin;
}

} // namespace brawn::content
