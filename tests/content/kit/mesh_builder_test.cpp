/*
 * Builds small meshes from cross-sections and primitive shapes and checks their geometry by sign
 * and distance rather than against stored vertices. One helper makes a closed egg with a rest and
 * a flexed outline, and another walks a mesh's triangles and normals against a point inside it.
 * The tests put swept, placed and mirrored meshes through that second helper. The flexed outline
 * and a patch cut from a drum are measured directly from their points.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "content/kit/skin_patch.h"
#include "platform/render/mesh.h"

namespace brawn {
namespace {

using content::MeshBuilder;
using content::Section;

// A closed egg around the origin: rest, and wider at full flex.
MeshBuilder egg() {
    const std::vector<Section> rest{{1, 0, 0}, {0.5f, 0.4f, 0.3f}, {-0.5f, 0.4f, 0.3f}, {-1, 0, 0}};
    std::vector<Section> wide = rest;
    for (Section& s : wide) {
        s.across *= 1.5f;
    }
    MeshBuilder b;
    b.sweep(content::ringsFor(rest), 12, content::lathe(rest), content::lathe(wide));
    return b;
}

// Every face, wound clockwise seen from outside, points away from the middle, and so do the
// normals of its corners.
void expectOutward(const Mesh& mesh, Vec3 middle) {
    // The middle must lie inside a convex shape; in a hollow or bent one a correct face could
    // still point towards it.
    const auto& p = mesh.positions();
    const auto& idx = mesh.indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vec3 face = glm::cross(p[idx[t + 1]] - p[idx[t]], p[idx[t + 2]] - p[idx[t]]);
        // A collapsed triangle has a cross product of almost zero, so its direction means nothing.
        if (glm::length(face) < 1e-6f) {
            continue; // where a ring closes to a point
        }
        const Vec3 centre = (p[idx[t]] + p[idx[t + 1]] + p[idx[t + 2]]) / 3.0f;
        EXPECT_GT(glm::dot(face, centre - middle), 0) << "face " << t / 3;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_GT(glm::dot(mesh.normals()[i], p[i] - middle), 0) << "vertex " << i;
    }
}

TEST(MeshBuilderTest, SweptAndPlacedPartsFaceOutward) {
    expectOutward(*egg().build("Egg"), Vec3(0));
    MeshBuilder turned;
    // Unequal scales together with a turn are the hard case for normals, which do not transform
    // the way positions do.
    turned.shape(content::Shape::Cylinder, content::placed({3, 0, 0}, {1, 2, 0.5f}, {30, 60, 0}));
    expectOutward(*turned.build("Turned"), {3, 0, 0});
}

TEST(MeshBuilderTest, TheFlexedStateIsTheBlendShapeNormalsIncluded) {
    const std::shared_ptr<Mesh> mesh = egg().build("Egg", "Muscles");
    ASSERT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_EQ(mesh->blendShape(0).name, "Muscles");
    const auto widest = [&mesh](float weight) {
        std::vector<Vec3> points;
        mesh->deformPositions(std::vector<float>{weight}, points);
        float x = 0;
        for (const Vec3& v : points) {
            x = std::max(x, std::abs(v.x));
        }
        return x;
    };
    EXPECT_NEAR(widest(100), widest(0) * 1.5f, 0.01f);
    EXPECT_FALSE(mesh->blendShape(0).deltaNormals.empty());
}

TEST(MeshBuilderTest, ATwinFacesOutwardOnTheOtherSide) {
    MeshBuilder b;
    b.shape(content::Shape::Sphere, content::placed({2, 0, 0}, Vec3(1)));
    const std::shared_ptr<Mesh> right = b.build("Right");
    // Negating x alone would turn every triangle inside out, so the twin's winding has to be
    // reversed as well.
    const std::shared_ptr<Mesh> left = content::mirrored(*right, "Left");
    expectOutward(*right, {2, 0, 0});
    expectOutward(*left, {-2, 0, 0});
}

TEST(SkinPatchTest, APatchLiesJustOverTheFrontAndSpansItsPicture) {
    const std::vector<Section> drum{{1, 0, 0}, {0.9f, 0.5f, 0.5f}, {-0.9f, 0.5f, 0.5f}, {-1, 0, 0}};
    MeshBuilder b;
    b.sweep(content::ringsFor(drum), 24, content::lathe(drum));
    const std::shared_ptr<Mesh> body = b.build("Drum");
    const std::shared_ptr<Mesh> patch =
        content::skinPatch(*body, {}, Mat4(1), {{0, 0}, {0.6f, 0.6f}, false});
    ASSERT_GT(patch->indices().size(), 0u);
    float lowU = 1;
    float highU = 0;
    for (std::size_t i = 0; i < patch->vertexCount(); ++i) {
        const Vec3 p = patch->positions()[i];
        EXPECT_GT(p.z, 0) << "on the front";
        // The drum's side has a radius of 0.5, so a point must lie strictly beyond that to be off
        // the surface.
        EXPECT_GT(glm::length(Vec2(p.x, p.z)), 0.5f) << "over the skin";
        lowU = std::min(lowU, patch->uvs()[i].x);
        highU = std::max(highU, patch->uvs()[i].x);
    }
    // The picture runs from 0 to 1, and the patch may overshoot its edges but not stop short of
    // them.
    EXPECT_LE(lowU, 0.0f);
    EXPECT_GE(highU, 1.0f);
}

} // namespace
} // namespace brawn
