/*
 * Builds the basic solids by hand, each centred on the origin and 1 across, and puts them into
 * scenes. All the meshes are made together on first use and then shared, so an object gets its
 * size from its transform and its colour from a material of its own. Builders fill plain arrays of
 * positions, normals and indices and then move them into the mesh, so whatever is derived from the
 * positions has to be computed before that move.
 */
#include "content/kit/shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace brawn::content {

namespace {

// Faces wind clockwise seen from outside, as the renderer expects.
std::shared_ptr<Mesh> cube() {
    std::vector<Vec3> p;
    std::vector<Vec3> n;
    std::vector<std::uint32_t> idx;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& nrm : normals) {
        // `u` must not be parallel to the normal, or the cross product would be zero. Taking `v`
        // from the normal and `u` turns every face the same way, so one index order suits all six.
        const Vec3 u = std::abs(nrm.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(nrm, u);
        const auto base = static_cast<std::uint32_t>(p.size());
        // Each face has four corners of its own, 24 in all, because a corner shared between faces
        // could hold only one normal and the edges would shade as if round.
        for (const Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            p.push_back((nrm + u * c.x + v * c.y) * 0.5f);
            n.push_back(nrm);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            idx.push_back(base + i);
        }
    }
    auto mesh = std::make_shared<Mesh>("Cube");
    mesh->setVertices(std::move(p), std::move(n));
    mesh->setIndices(std::move(idx));
    return mesh;
}

// Rows run from the top pole (phi 0) to the bottom, and each row repeats its first point at the
// end, so a row holds `sectors + 1` vertices. With 8 rings and 12 sectors that makes 9 * 13 = 117
// vertices.
std::shared_ptr<Mesh> sphere(int rings, int sectors) {
    std::vector<Vec3> p;
    std::vector<std::uint32_t> idx;
    for (int r = 0; r <= rings; ++r) {
        const float phi =
            std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= sectors; ++s) {
            const float theta =
                2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(sectors);
            p.push_back(0.5f * Vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                                    std::sin(phi) * std::sin(theta)));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const auto a = static_cast<std::uint32_t>(r * (sectors + 1) + s);
            // The vertex straight below `a`, one row on. At the poles a whole row falls on one
            // point, so one triangle of each pair there has no area.
            const auto b = a + sectors + 1;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) {
                idx.push_back(i);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("Sphere");
    std::vector<Vec3> n;
    for (const Vec3& v : p) {
        // The sphere is centred on the origin, so a point's direction from there is its normal.
        n.push_back(glm::normalize(v));
    }
    mesh->setVertices(std::move(p), std::move(n));
    mesh->setIndices(std::move(idx));
    return mesh;
}

// The side is smooth; each cap has vertices of its own, so its rim stays sharp.
std::shared_ptr<Mesh> cylinder() {
    constexpr int sectors = 12;
    std::vector<Vec3> p;
    std::vector<Vec3> n;
    std::vector<std::uint32_t> idx;
    // Vertices go in pairs, bottom then top, so column `s` starts at `2 * s`. The thirteenth
    // column repeats the first and closes the side without wrapping the indices.
    for (int s = 0; s <= sectors; ++s) {
        const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / sectors;
        const Vec3 out{std::cos(theta), 0, std::sin(theta)};
        p.push_back(Vec3(out.x * 0.5f, -0.5f, out.z * 0.5f));
        p.push_back(Vec3(out.x * 0.5f, 0.5f, out.z * 0.5f));
        n.push_back(out);
        n.push_back(out);
    }
    for (int s = 0; s < sectors; ++s) {
        const auto a = static_cast<std::uint32_t>(2 * s);
        for (std::uint32_t i : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) {
            idx.push_back(i);
        }
    }
    // Each cap is a fan: its centre, then 12 rim points, with the last triangle wrapping back to
    // the first rim point by the modulo. `y * 2` turns the height of 0.5 or -0.5 into a unit
    // normal up or down.
    for (const float y : {0.5f, -0.5f}) {
        const auto centre = static_cast<std::uint32_t>(p.size());
        p.push_back({0, y, 0});
        n.push_back({0, y * 2, 0});
        for (int s = 0; s < sectors; ++s) {
            const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / sectors;
            p.push_back({0.5f * std::cos(theta), y, 0.5f * std::sin(theta)});
            n.push_back({0, y * 2, 0});
        }
        for (int s = 0; s < sectors; ++s) {
            const auto a = centre + 1 + static_cast<std::uint32_t>(s);
            const auto b = centre + 1 + static_cast<std::uint32_t>((s + 1) % sectors);
            // Seen from above the ring turns clockwise; from below, the other way.
            const std::uint32_t first = y > 0 ? b : a;
            const std::uint32_t second = y > 0 ? a : b;
            for (std::uint32_t i : {centre, first, second}) {
                idx.push_back(i);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("Cylinder");
    mesh->setVertices(std::move(p), std::move(n));
    mesh->setIndices(std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> quad() {
    std::vector<Vec3> p{{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
    std::vector<Vec2> uv;
    for (const Vec3& corner : p) {
        // The corner at x -0.5, z 0.5 gets (0, 1). This is the only shape here given texture
        // coordinates.
        uv.push_back({corner.x + 0.5f, corner.z + 0.5f});
    }
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->setVertices(std::move(p), std::vector<Vec3>(4, math::up), std::move(uv));
    mesh->setIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> unitMesh(Shape shape) {
    // The order must match the `Shape` enum, whose value is the index: a new shape needs its entry
    // at the same place. Callers share these meshes, so changing one changes it for every object
    // drawn with it.
    static const std::shared_ptr<Mesh> meshes[] = {cube(), sphere(8, 12), cylinder(), quad(),
                                                   sphere(4, 6)};
    return meshes[static_cast<int>(shape)];
}

std::shared_ptr<Material> flatMaterial(const std::string& name, Color color) {
    return std::make_shared<Material>(name, color);
}

SceneObject& makeShape(Scene& scene, const std::string& name, SceneObject* parent, Shape shape,
                       Vec3 position, Vec3 size, Color color) {
    SceneObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    // The unit mesh is 1 across, so the scale is the size itself. A quad lies at y 0, so `size.y`
    // does not change its look.
    o.transform().setLocalScale(size);
    o.addComponent<MeshRenderer>(unitMesh(shape), flatMaterial(name, color));
    return o;
}

} // namespace brawn::content
