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
        const Vec3 u = std::abs(nrm.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(nrm, u);
        const auto base = static_cast<std::uint32_t>(p.size());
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

std::shared_ptr<Mesh> sphere() {
    constexpr int rings = 8;
    constexpr int sectors = 12;
    std::vector<Vec3> p;
    std::vector<std::uint32_t> idx;
    for (int r = 0; r <= rings; ++r) {
        const float phi = std::numbers::pi_v<float> * static_cast<float>(r) / rings;
        for (int s = 0; s <= sectors; ++s) {
            const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / sectors;
            p.push_back(0.5f * Vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                                    std::sin(phi) * std::sin(theta)));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const auto a = static_cast<std::uint32_t>(r * (sectors + 1) + s);
            const auto b = a + sectors + 1;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) {
                idx.push_back(i);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("Sphere");
    std::vector<Vec3> n;
    for (const Vec3& v : p) {
        n.push_back(glm::normalize(v));
    }
    mesh->setVertices(std::move(p), std::move(n));
    mesh->setIndices(std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> cylinder() {
    constexpr int sectors = 12;
    std::vector<Vec3> p;
    std::vector<std::uint32_t> idx;
    for (int s = 0; s <= sectors; ++s) {
        const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / sectors;
        const float x = 0.5f * std::cos(theta);
        const float z = 0.5f * std::sin(theta);
        p.push_back({x, -0.5f, z});
        p.push_back({x, 0.5f, z});
    }
    for (int s = 0; s < sectors; ++s) {
        const auto a = static_cast<std::uint32_t>(2 * s);
        for (std::uint32_t i : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) {
            idx.push_back(i);
        }
    }
    const auto top = static_cast<std::uint32_t>(p.size());
    p.push_back({0, 0.5f, 0});
    const auto bottom = static_cast<std::uint32_t>(p.size());
    p.push_back({0, -0.5f, 0});
    for (int s = 0; s < sectors; ++s) {
        const auto a = static_cast<std::uint32_t>(2 * s);
        for (std::uint32_t i : {top, a + 3, a + 1, bottom, a, a + 2}) {
            idx.push_back(i);
        }
    }
    auto mesh = std::make_shared<Mesh>("Cylinder");
    mesh->setVertices(std::move(p));
    mesh->setIndices(std::move(idx));
    mesh->recalculateNormals();
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> unitMesh(Shape shape) {
    static const std::shared_ptr<Mesh> meshes[] = {cube(), sphere(), cylinder()};
    return meshes[static_cast<int>(shape)];
}

std::shared_ptr<Material> flatMaterial(const std::string& name, Color color) {
    return std::make_shared<Material>(name, color);
}

SceneObject& makeShape(Scene& scene, const std::string& name, SceneObject* parent, Shape shape,
                       Vec3 position, Vec3 size, Color color) {
    SceneObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(size);
    o.addComponent<MeshRenderer>(unitMesh(shape), flatMaterial(name, color));
    return o;
}

} // namespace brawn::content
