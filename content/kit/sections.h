#pragma once

#include <vector>

#include "content/kit/mesh_builder.h"
#include "platform/core/math.h"

namespace brawn::content {

// One ring of a part turned about its axis: its height on the axis, its half-widths across (x)
// and deep (z), how far its centre sits forward (+z), and how much its front swells into two
// mounds either side of the middle, as a chest does. A ring of no width closes the part.
struct Section {
    float at;
    float across;
    float deep;
    float forward = 0;
    float mounds = 0;
};

// The surface through `sections`, listed from the top down, running smoothly between them.
// `roundness` 2 makes every ring an ellipse, higher values squarer rings.
Surface lathe(std::vector<Section> sections, float roundness = 2.0f);
// The same surface moved by `placement`.
Surface placedSurface(Surface surface, const Mat4& placement);
// How many rings show every section and one ring between each two.
int ringsFor(const std::vector<Section>& sections);

// A box `size` across, high and deep with rounded edges and corners, placed at `at`.
void roundedBox(MeshBuilder& b, Vec3 at, Vec3 size, Vec3 degrees = Vec3(0));

} // namespace brawn::content
