/*
 * Checks blend shapes on a skinned renderer and the rules a mesh keeps for its data. The mesh
 * stores the shapes as one offset per vertex, while the renderer holds a weight for each shape and
 * adds the weighted offsets to the resting positions. Most renderer tests use a small triangle
 * with two shapes, so the sums can be worked out by hand. The mesh tests cover normals, bounds,
 * refused input and lookup by name.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// A triangle with two shapes: "muscle" pushes vertex 0 up, "dent" pushes every vertex back.
std::shared_ptr<Mesh> twoShapeMesh() {
    auto mesh = std::make_shared<Mesh>("arm");
    mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->setIndices({0, 1, 2});
    mesh->recalculateNormals();
    mesh->addBlendShape("muscle", {{0, 2, 0}, {0, 0, 0}, {0, 0, 0}});
    mesh->addBlendShape("dent", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    return mesh;
}

class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([&](Scene& s) {
            body = &s.createObject("body").addComponent<SkinnedMeshRenderer>(twoShapeMesh());
        });
    }

    test::EngineHarness harness;
    SkinnedMeshRenderer* body = nullptr;
};

TEST_F(SkinnedMeshRendererTest, WeightsStartAtZeroAndAreNotClamped) {
    ASSERT_EQ(body->blendShapeCount(), 2);
    EXPECT_EQ(body->blendShapeWeight(0), 0);
    body->setBlendShapeWeight(0, 55);
    body->setBlendShapeWeight(1, 130);
    EXPECT_EQ(body->blendShapeWeight(0), 55);
    EXPECT_EQ(body->blendShapeWeight(1), 130);
}

TEST_F(SkinnedMeshRendererTest, IndexOutsideTheShapesIsOutOfRange) {
    // With two shapes the valid indices are 0 and 1, so -1 and 2 are the nearest misses on either
    // side.
    for (int index : {-1, 2, 26}) {
        EXPECT_THROW(body->setBlendShapeWeight(index, 10), std::out_of_range) << index;
        EXPECT_THROW(body->blendShapeWeight(index), std::out_of_range) << index;
    }
    SkinnedMeshRenderer& bare =
        harness.scene().createObject("bare").addComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(bare.blendShapeCount(), 0);
    // Without a mesh there are no shapes, so even index 0 is out of range.
    EXPECT_THROW(bare.setBlendShapeWeight(0, 100), std::out_of_range);
}

TEST_F(SkinnedMeshRendererTest, DeformedPositionsAddEachShapeByWeight) {
    // Weights are percentages. Vertex 0 moves by half of (0, 2, 0) plus the whole of (0, 0, 1),
    // which gives (0, 1, 1); the other two get the push along z alone.
    body->setBlendShapeWeight(0, 50);
    body->setBlendShapeWeight(1, 100);
    std::vector<Vec3> out;
    body->deformedPositions(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], (Vec3{0, 1, 1}));
    EXPECT_EQ(out[1], (Vec3{0, 1, 1}));
    EXPECT_EQ(out[2], (Vec3{1, 0, 1}));
    EXPECT_EQ(body->mesh()->positions()[0], (Vec3{0, 0, 0})) << "the mesh itself is untouched";
}

TEST_F(SkinnedMeshRendererTest, ANewMeshStartsAtRestAndShapesAddedLaterGetWeights) {
    body->setBlendShapeWeight(1, 80);
    auto other = twoShapeMesh();
    body->setMesh(other);
    EXPECT_EQ(body->blendShapeWeight(1), 0);

    // The renderer shares this mesh, so a shape added after setMesh() must get a weight of 0
    // without another call.
    other->addBlendShape("grin", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(body->blendShapeWeight(2), 0);
    body->setBlendShapeWeight(2, 100);
    std::vector<Vec3> out;
    body->deformedPositions(out);
    // Vertex 2 rests at (1, 0, 0) and "grin" adds 1 along x. A z of 0 also shows that the old
    // weight of 80 on "dent" is gone.
    EXPECT_EQ(out[2], (Vec3{2, 0, 0}));
}

TEST(MeshTest, NormalsFaceTheViewerOfAClockwiseTriangle) {
    Mesh m;
    // Clockwise seen from -z, the side a camera at the origin looking forward sees.
    m.setVertices({{0, 0, 5}, {0, 1, 5}, {1, 0, 5}});
    m.setIndices({0, 1, 2});
    m.recalculateNormals();
    // The edges from vertex 0 are (0, 1, 0) and (1, 0, 0), and their cross product in that order
    // is (0, 0, -1), pointing back at the camera.
    EXPECT_EQ(m.normals()[0], (Vec3{0, 0, -1}));
    EXPECT_EQ(m.bounds().center, (Vec3{0.5f, 0.5f, 5}));
}

TEST(MeshTest, MalformedDataIsRefused) {
    Mesh m("box");
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // The refusals in turn: a count that is not a multiple of three, an index past the last
    // vertex, one offset for three vertices, and a second list longer than the positions.
    EXPECT_THROW(m.setIndices({0, 1}), std::invalid_argument);
    EXPECT_THROW(m.setIndices({0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(m.addBlendShape("short", {{0, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(m.setVertices({{0, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}), std::invalid_argument);

    // This works only if the refused setVertices() call left the three old vertices in place,
    // since index 2 needs the third one.
    m.setIndices({0, 1, 2});
    m.addBlendShape("ok", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    m.setVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.indices().empty()) << "triangles naming lost vertices go";
    EXPECT_EQ(m.blendShapeCount(), 0) << "shapes of the old vertex count go";
}

TEST(MeshTest, BlendShapesAreFoundByName) {
    auto m = twoShapeMesh();
    EXPECT_EQ(m->blendShapeIndex("dent"), 1);
    // An unknown name is an ordinary answer of -1, whereas asking for a shape by a bad index
    // throws.
    EXPECT_EQ(m->blendShapeIndex("smile"), -1);
    EXPECT_THROW(m->blendShape(2), std::out_of_range);
}

} // namespace
} // namespace brawn
