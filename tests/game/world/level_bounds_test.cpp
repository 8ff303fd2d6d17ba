/*
 * Checks the volume that keeps positions inside a level, and the boxes drawn to show such volumes.
 * The fixture builds a LevelBounds with one marker per border, and tests move those markers to
 * bend the volume. Clamping, the mapping between the unit square and the world, and the box around
 * the limiter markers are tested apart, since the limiters play no part in the borders. GizDraw is
 * checked last with a harness of its own.
 */
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/world/giz_draw.h"
#include "game/world/level_bounds.h"
#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// Compares by distance, for results that pass through divisions or rotations and may be off in the
// last digits.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-5f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

// A volume from x -2 to 2, y 0 to 3 and z -1 to 5; each border object also sits off its own
// axis, which must not matter.
class LevelBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            bounds = &scene.createObject("Bounds").addComponent<LevelBounds>();
        });
        // The 7 on the unused axes lies outside every range of the volume, so a border read on the
        // wrong axis gives a visibly wrong result.
        Limits& l = bounds->allLimits;
        l.leftBorder = at({-2, 7, 7});
        l.rightBorder = at({2, 7, 7});
        l.downBorder = at({7, 0, 7});
        l.upBorder = at({7, 3, 7});
        l.backBorder = at({7, 7, -1});
        l.forwardBorder = at({7, 7, 5});
    }
    // The scene owns the marker. The reference stays usable as long as the harness keeps that
    // scene loaded.
    Transform& at(Vec3 p) {
        SceneObject& o = harness.scene().createObject("Marker");
        o.transform().setPosition(p);
        return o.transform();
    }

    test::EngineHarness harness;
    LevelBounds* bounds = nullptr;
};

struct ClampCase {
    Vec3 in;
    Vec3 out;
    // GoogleTest finds this friend by argument lookup and prints the position in place of raw
    // bytes when a case fails.
    friend void PrintTo(const ClampCase& c, std::ostream* os) {
        *os << c.in.x << ", " << c.in.y << ", " << c.in.z;
    }
};

class LevelBoundsClampTest : public LevelBoundsTest,
                             public ::testing::WithParamInterface<ClampCase> {};

TEST_P(LevelBoundsClampTest, GivePositionClampsEachAxisIntoTheVolume) {
    EXPECT_EQ(bounds->GivePosition(GetParam().in), GetParam().out);
}

// Covers too high and too low on x, two axes at once with x left alone, and a point exactly on
// three borders, which must come back unchanged.
INSTANTIATE_TEST_SUITE_P(Positions, LevelBoundsClampTest,
                         ::testing::Values(ClampCase{{5, 1, 2}, {2, 1, 2}},
                                           ClampCase{{-5, 1, 2}, {-2, 1, 2}},
                                           ClampCase{{0.5f, -4, 9}, {0.5f, 0, 5}},
                                           ClampCase{{2, 3, -1}, {2, 3, -1}}));

// With left at 2 and right at -2 the lower border is tested first: -5 and 0 are both below 2 and
// become 2. 5 is not, so it falls to the upper test and becomes -2.
TEST_F(LevelBoundsTest, BordersInTheWrongOrderFavourTheFirstBelowIt) {
    bounds->allLimits.leftBorder->setPosition({2, 0, 0});
    bounds->allLimits.rightBorder->setPosition({-2, 0, 0});
    EXPECT_EQ(bounds->GivePosition({-5, 1, 1}).x, 2);
    EXPECT_EQ(bounds->GivePosition({0, 1, 1}).x, 2);
    EXPECT_EQ(bounds->GivePosition({5, 1, 1}).x, -2);
}

// The first square coordinate runs along z and the second along y, while x stays midway between
// left and right. For 0.5 and 2, z is -1 + 0.5 x 6 = 2 and y is 0 + 2 x 3 = 6, with no clamping.
TEST_F(LevelBoundsTest, TheUnitSquareMapsOntoTheMiddlePlaneAndBack) {
    EXPECT_EQ(bounds->GiveWorldPos({0, 0}), Vec3(0, 0, -1)) << "back-down corner";
    EXPECT_EQ(bounds->GiveWorldPos({1, 1}), Vec3(0, 3, 5)) << "forward-up corner";
    EXPECT_EQ(bounds->GiveWorldPos({0.5f, 2}), Vec3(0, 6, 2)) << "extrapolates";

    Transform& corner = at({0, 3, 5});
    EXPECT_EQ(bounds->provideLocalCoordinates(corner), Vec3(0, 1, 1)) << "depth comes back in z";
    Transform& inside = at({1.5f, 1.5f, 0.5f});
    // The x of 1.5 is dropped. Height gives 1.5 / 3 = 0.5 and depth (0.5 + 1) / 6 = 0.25.
    expectNear(bounds->provideLocalCoordinates(inside), {0, 0.5f, 0.25f});
}

TEST_F(LevelBoundsTest, AFlatAxisMapsBackToZero) {
    // Up and down now share a height, so the share along y would be a division by zero. It must
    // come back as 0, while depth still gives (2 + 1) / 6 = 0.5.
    bounds->allLimits.upBorder->setPosition({7, 0, 7});
    const Vec3 local = bounds->provideLocalCoordinates(at({0, 0, 2}));
    EXPECT_EQ(local, Vec3(0, 0, 0.5f));
}

// With no limiters the centre and the spread throw, but the overlay just returns nothing, so
// drawing needs no check beforehand.
TEST_F(LevelBoundsTest, TheMarkersSpanABoxAndNoMarkersAreRejected) {
    EXPECT_THROW(bounds->GetCenterPos(), std::out_of_range);
    EXPECT_THROW(bounds->GetSpread(), std::out_of_range);
    EXPECT_FALSE(bounds->overlay());

    // A single marker is a valid box of no size.
    bounds->limiters = {at({0, 0, 0})};
    EXPECT_EQ(bounds->GetCenterPos(), Vec3(0));
    EXPECT_EQ(bounds->GetSpread(), Vec3(0));

    bounds->limiters.emplace_back(at({2, 4, 6}));
    bounds->colrMain = Color{0, 1, 0, 1};
    EXPECT_EQ(bounds->GetCenterPos(), Vec3(1, 2, 3));
    // The spread is the full extent from lowest to highest, not half of it.
    EXPECT_EQ(bounds->GetSpread(), Vec3(2, 4, 6));
    const auto box = bounds->overlay();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->center, Vec3(1, 2, 3));
    EXPECT_EQ(box->size, Vec3(2, 4, 6));
    EXPECT_EQ(box->color, bounds->colrMain);
    EXPECT_FALSE(box->solid);
}

// The turn, the uneven scale and the scaled parent together make a wrong order of transforms show
// up in the corner check.
TEST(GizDrawTest, TheBoxTurnsAndScalesWithItsObjectAroundItsLocalCentre) {
    test::EngineHarness harness;
    GizDraw* giz = nullptr;
    harness.load([&](Scene& scene) {
        SceneObject& parent = scene.createObject("Parent");
        parent.transform().setLocalScale(Vec3(2));
        SceneObject& o = scene.createObject("Marker", &parent);
        o.transform().setPosition({1, 2, 3});
        o.transform().setEulerAngles({0, 90, 0});
        o.transform().setLocalScale({1, 2, 3});
        giz = &o.addComponent<GizDraw>();
    });
    giz->center = {0, 1, 0.5f};
    giz->halfExtents = {0.5f, 1, 2};
    const auto boxes = giz->overlay();
    EXPECT_TRUE(boxes[0].solid);
    EXPECT_FALSE(boxes[1].solid);
    for (const OverlayBox& box : boxes) {
        // The size is twice the half extents, still unscaled; the object's scale comes in through
        // the frame.
        EXPECT_EQ(box.size, Vec3(1, 2, 4));
        // The corner is (0.5, 2, 2.5) in local space. Taken through the box's frame it must land
        // where the object's own transform puts it.
        const Vec3 corner = giz->center + giz->halfExtents;
        expectNear(Vec3(box.frame * Vec4(box.center + box.size * 0.5f, 1)),
                   giz->transform().transformPoint(corner));
    }
}

} // namespace
} // namespace brawn
