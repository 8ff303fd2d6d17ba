#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/shapes.h"
#include "platform/core/math.h"

namespace brawn {
class Mesh;
} // namespace brawn

namespace brawn::content {

// A point of a swept surface: `along` runs from 0 at the first ring to 1 at the last, `around`
// from 0 to 1 once round the ring, starting at +x and turning toward +z.
using Surface = std::function<Vec3(float along, float around)>;

// Gathers the parts of one mesh, each in two states: at rest and at full flex (the same as
// rest for a part that does not move). The built mesh has the rest shape, and when any part
// moves, one blend shape that takes every part to its flexed state, normals included. Each
// part is smoothed on its own, so parts meet with a crease, as separate pieces of a figure do;
// a box keeps its faces flat.
class MeshBuilder {
public:
    // A tube of `rings` rings of `sides` points; a ring whose points all meet closes the end.
    void sweep(int rings, int sides, const Surface& rest, const Surface& flexed = {});
    // A unit shape placed by `rest` (and by `flexed` at full flex).
    void shape(Shape shape, const Mat4& rest);
    void shape(Shape shape, const Mat4& rest, const Mat4& flexed);
    // Every part added from now on is moved by `placement` first.
    void place(const Mat4& placement) { placement_ = placement; }
    // A rod from `from` to `to`; with rounded ends, as limbs of small figures are drawn.
    void rod(Vec3 from, Vec3 to, float radius);
    void capsule(Vec3 from, Vec3 to, float radius);
    // The texture coordinate of every part added from now on: one swatch of a palette
    // texture (see Swatches), so one mesh and one material can show many colours.
    void paint(Vec2 uv) {
        uv_ = uv;
        painted_ = true;
    }

    // The mesh; its blend shape 0 is `shapeName` when a part moves.
    std::shared_ptr<Mesh> build(const std::string& name,
                                const std::string& shapeName = "Muscles") const;

private:
    bool moves() const;
    void part(std::vector<Vec3> rest, std::vector<Vec3> flexed, std::vector<Vec3> restNormals,
              std::vector<Vec3> flexedNormals, std::vector<std::uint32_t> indices);

    std::vector<Vec3> rest_;
    std::vector<Vec3> flexed_;
    std::vector<Vec3> restNormals_;
    std::vector<Vec3> flexedNormals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    bool painted_ = false;
    Vec2 uv_{0};
    Mat4 placement_{1};
};

// Gives `base` a blend shape that takes it to `posed`, a mesh of the same parts moved.
void addShape(Mesh& base, const std::string& name, const Mesh& posed);

// The left-hand twin of a right-hand part: x turned over, faces and shapes with it.
std::shared_ptr<Mesh> mirrored(const Mesh& mesh, const std::string& name);

// A placement: translate, then rotate (degrees, as transforms turn), then scale.
Mat4 placed(Vec3 position, Vec3 size, Vec3 degrees = Vec3(0));

} // namespace brawn::content
