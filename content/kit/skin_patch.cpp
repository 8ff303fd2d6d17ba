/*
 * Cuts a thin overlay out of a body mesh, following the body's shape at the given blend weights.
 * Faces are chosen and texture coordinates measured in the body's own space; only the finished
 * points and normals are taken through the placement. If no face qualifies, the mesh comes back
 * empty.
 */
#include "content/kit/skin_patch.h"

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace brawn::content {

namespace {
// Far enough over the skin not to flicker against it, near enough to look painted on.
constexpr float lift = 0.008f;
} // namespace

std::shared_ptr<Mesh> skinPatch(const Mesh& body, std::span<const float> weights,
                                const Mat4& placement, const PatchArea& area) {
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
    body.deformPositions(weights, points);
    body.deformNormals(weights, normals);
    const Vec2 low = area.centre - area.size * 0.5f;
    // A normal with z exactly 0 counts as neither front nor back; the edges of the area count as
    // inside.
    auto reaches = [&](std::uint32_t i) {
        const Vec3 p = points[i];
        const bool facing = area.back ? normals[i].z < 0 : normals[i].z > 0;
        return facing && p.x >= low.x && p.x <= low.x + area.size.x && p.y >= low.y &&
               p.y <= low.y + area.size.y;
    };
    // The inverse transpose keeps normals square to the surface when the placement scales
    // unevenly. It needs a placement that can be inverted.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    std::vector<Vec3> positions;
    std::vector<Vec3> patchNormals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    const std::vector<std::uint32_t>& faces = body.indices();
    for (std::size_t t = 0; t + 2 < faces.size(); t += 3) {
        // One corner inside is enough, and the face is then kept whole, which is why coordinates
        // can run past 0 and 1.
        if (!reaches(faces[t]) && !reaches(faces[t + 1]) && !reaches(faces[t + 2])) {
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t i = faces[t + k];
            const Vec3 p = points[i] + normals[i] * lift;
            // With `low.x` -0.2 and a width of 0.4, x 0.1 gives 0.75, or 0.25 on the back. Neither
            // side of `area.size` may be zero.
            Vec2 uv = (Vec2(p.x, p.y) - low) / area.size;
            // Seen from behind, the body's right is on the picture's left.
            if (area.back) {
                uv.x = 1 - uv.x;
            }
            indices.push_back(static_cast<std::uint32_t>(positions.size()));
            positions.push_back(Vec3(placement * Vec4(p, 1)));
            patchNormals.push_back(glm::normalize(turn * normals[i]));
            uvs.push_back(uv);
        }
    }
    auto mesh = std::make_shared<Mesh>("SkinPatch");
    mesh->setVertices(std::move(positions), std::move(patchNormals), std::move(uvs));
    mesh->setIndices(std::move(indices));
    return mesh;
}

} // namespace brawn::content
