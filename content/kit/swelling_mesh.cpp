/*
 * Bakes a resting size into a copy of a unit shape and stores the way to its swollen size as a
 * blend shape. The shared unit mesh is only read. Results are kept by their arguments.
 */
#include "content/kit/swelling_mesh.h"

#include <vector>

#include "content/kit/built_once.h"
#include "platform/render/mesh.h"

namespace brawn::content {

namespace {

std::shared_ptr<Mesh> buildSwellingMesh(const std::string& name, Shape shape, Vec3 rest,
                                        Vec3 swollen) {
    const Mesh& unit = *unitMesh(shape);
    std::vector<Vec3> positions;
    std::vector<Vec3> swell;
    for (const Vec3& p : unit.positions()) {
        positions.push_back(p * rest);
        // Blend shapes hold offsets: a point at 0.5 with rest 0.2 and swollen 0.3 sits at 0.1 and
        // moves by 0.05, to 0.15.
        swell.push_back(p * (swollen - rest));
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->setVertices(std::move(positions), unit.normals(), unit.uvs());
    mesh->setIndices(unit.indices());
    mesh->addBlendShape("Swell", std::move(swell));
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> swellingMesh(const std::string& name, Shape shape, Vec3 rest, Vec3 swollen) {
    static BuiltOnce<std::shared_ptr<Mesh>> made;
    // The key holds every argument the build reads; a new one must join it.
    return made.get(keyOf(name, static_cast<int>(shape), rest, swollen),
                    [&] { return buildSwellingMesh(name, shape, rest, swollen); });
}

} // namespace brawn::content
