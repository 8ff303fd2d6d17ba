/*
 * Checks the point layouts a spawner can produce, the cell objects made for hexagons, and the
 * helpers that find centres and nearest objects. The generators append to the list they are given,
 * so many tests pass a list that already holds points to see how it is treated. Expected values
 * are mostly worked out from the layout, while the ring cases also pin sums to notice a changed
 * arrangement. The fixture supplies a spawner whose cell parent stands away from the origin.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/spawn_related_utility.h"
#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

using Points = std::vector<Vec3>;

void expectNear(const Points& actual, const Points& expected) {
    // Must be an assertion that ends the helper, because the loop indexes both lists by the size
    // of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(glm::length(actual[i] - expected[i]), 0.0f, 1e-5f)
            << "point " << i << ": " << actual[i].x << ", " << actual[i].y << ", " << actual[i].z;
    }
}

// Points per distinct x, in order of first appearance: the columns of a layout.
std::vector<int> columnSizes(const Points& points) {
    // Two lists in step: sizes[i] counts the points whose x equals xs[i]. The comparison is exact,
    // so points of one column must share the very same x.
    std::vector<float> xs;
    std::vector<int> sizes;
    for (const Vec3& p : points) {
        const auto at = std::find(xs.begin(), xs.end(), p.x);
        if (at == xs.end()) {
            xs.push_back(p.x);
            sizes.push_back(1);
        } else {
            ++sizes[static_cast<std::size_t>(at - xs.begin())];
        }
    }
    return sizes;
}

class SpawnRelatedUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            SceneObject& cells = scene.createObject("Cells");
            // Off the origin, so a cell placed in the parent's space instead of the world would be
            // out by 10.
            cells.transform().setPosition({10, 0, 0});
            spawner = &scene.createObject("Spawner").addComponent<SpawnRelatedUtility>();
            spawner->parentObj = cells.transform();
        });
        harness.frame();
    }
    Transform& cells() { return *spawner->parentObj; }
    // Objects can be made inactive from the start, which the search for the nearest one needs.
    Transform& at(const char* name, Vec3 p, bool active = true) {
        SceneObject& o = harness.scene().createObject(name, nullptr, active);
        o.transform().setPosition(p);
        return o.transform();
    }

    test::EngineHarness harness;
    SpawnRelatedUtility* spawner = nullptr;
};

TEST_F(SpawnRelatedUtilityTest, TheHexagonMakesOneNamedCellObjectPerPoint) {
    Points positions;
    spawner->GenHexShape(0.5f, 0, 0, positions, false);
    ASSERT_EQ(cells().childCount(), 1u);
    EXPECT_EQ(cells().child(0).object().name(), "P_1");
    EXPECT_EQ(cells().child(0).position(), Vec3(0)) << "placed in world space";
    EXPECT_EQ(positions, Points{Vec3(0)});

    Points ring;
    spawner->GenHexShape(0.5f, 1, 0, ring, false);
    // A hexagon with one ring holds the centre and six neighbours.
    EXPECT_EQ(ring.size(), 7u);
    EXPECT_EQ(ring.front(), Vec3(0, 0, 1.7320508f * 0.5f * -1.0f)) << "i = -1, j = 0 first";
    // The first call left one child, so the seven new ones are children 1 to 7. Their names count
    // from 1 again because the second call got an empty list.
    EXPECT_EQ(cells().child(7).object().name(), "P_7");
    EXPECT_NEAR(glm::length(cells().child(7).position() - ring.back()), 0.0f, 1e-5f);
}

// The second run finds each of its points already in the list, so the list stays at 7. The names
// follow the length of the list plus one, which is why every new object is called P_8.
TEST_F(SpawnRelatedUtilityTest, ARepeatedHexagonAddsNoPointsButMoreObjectsOfOneName) {
    Points positions;
    spawner->GenHexShape(0.5f, 1, 1, positions, false);
    spawner->GenHexShape(0.5f, 1, 1, positions, false);
    EXPECT_EQ(positions.size(), 7u);
    ASSERT_EQ(cells().childCount(), 14u);
    for (std::size_t i = 7; i < 14; ++i) {
        EXPECT_EQ(cells().child(i).object().name(), "P_8");
    }
}

TEST_F(SpawnRelatedUtilityTest, TheToggleBuildsTheDefaultHexagonOnTheNextFrame) {
    spawner->GenerateHex = true;
    harness.frame();
    EXPECT_FALSE(spawner->GenerateHex);
    // Twelve rings around a centre hold 3 x 12 x 13 + 1 = 469 points.
    EXPECT_EQ(spawner->HexPos.size(), 469u);
    EXPECT_EQ(cells().childCount(), 469u);
    harness.frame();
    EXPECT_EQ(cells().childCount(), 469u) << "once per toggle";
}

TEST_F(SpawnRelatedUtilityTest, ParallelogramTriangleAndRectangleCounts) {
    Points parallelogram;
    spawner->GenParrallShape(1, 2, 3, parallelogram);
    // Both counts include their end, so 2 and 3 give 3 x 4 points. The last is at x 3 x 1.5 and is
    // raised by half a row for each of its three columns.
    EXPECT_EQ(parallelogram.size(), 12u);
    EXPECT_EQ(parallelogram.back(), Vec3(4.5f, 1.7320508f * (1.5f + 2), 0));

    Points triangle;
    spawner->GenTriShape(1, 1, 3, triangle);
    // Rows of 4, 3, 2 and 1.
    EXPECT_EQ(triangle.size(), 10u);
    EXPECT_EQ(triangle.front(), Vec3(-0.5f, -0.5f, 0));
    // Each call shifts the whole list, including points from earlier calls. The first point moves
    // from -0.5 to -1, and the one new point receives a single shift.
    spawner->GenTriShape(1, 0, 0, triangle);
    EXPECT_EQ(triangle.size(), 11u);
    EXPECT_EQ(triangle.front(), Vec3(-1, -1, 0)) << "the earlier points shift again";
    EXPECT_EQ(triangle.back(), Vec3(-0.5f, -0.5f, 0));

    // The point already there is moved by -1 in x along with the six new ones. Columns stand 1.5
    // apart, and the middle one is raised by half a step, 0.866.
    Points rectangle{{5, 5, 5}};
    spawner->GenRectShape(1, 2, 3, rectangle, nullptr);
    expectNear(rectangle, {{4, 5, 5},
                           {-1, 0, 0},
                           {-1, 1.7320508f, 0},
                           {0.5f, 0.8660254f, 0},
                           {0.5f, 2.5980762f, 0},
                           {2, 0, 0},
                           {2, 1.7320508f, 0}});
}

TEST_F(SpawnRelatedUtilityTest, RingsFillInOrderAndAZeroRadiusRingCollapsesToTheCentre) {
    Points rings;
    spawner->GenCircleShape(5, 0, 30, 0, rings);
    // 30 steps give 33 points: one more for each of the three moves to a further ring. Rings hold
    // 4, 8, 16 and then 32 spots, and coordinates are rounded to two decimals, so 0.1125 becomes
    // 0.11.
    ASSERT_EQ(rings.size(), 33u);
    EXPECT_EQ(rings[0], Vec3(0.11f, 0, 0)); // ring 0 at 0.15 x 0.75
    EXPECT_EQ(rings[1], Vec3(0, 0.11f, 0));
    EXPECT_EQ(rings[4], Vec3(0.41f, 0, 0));  // ring 1 at 0.15 x 2.75
    EXPECT_EQ(rings[12], Vec3(0.71f, 0, 0)); // ring 2 at 0.15 x 4.75
    EXPECT_EQ(rings[28], Vec3(1.01f, 0, 0)); // ring 3 at 0.15 x 6.75
    EXPECT_EQ(rings[29], Vec3(0.99f, 0.2f, 0));

    Points collapsed;
    // At factor 1 the first ring has a radius of 0.0045, so its four spots all round to the centre
    // and count once.
    spawner->GenCircleShape(1, 0, 2, 0, collapsed);
    EXPECT_EQ(collapsed, (Points{{0, 0, 0}, {0.06f, 0, 0}, {0.05f, 0.05f, 0}}))
        << "the full first ring hands over to the ring of 8 at 0.03 x 2.15";

    Points none;
    spawner->GenCircleShape(0, 0, 5, 0, none);
    EXPECT_EQ(none, Points{Vec3(0)}) << "no radius: the centre and nothing more, no endless rings";
}

// One factor and the layout it must give. The sum over all points catches a change in the middle
// that the count and the last point would miss.
struct RingCase {
    const char* name;
    float factor;
    std::size_t points; // after 100 steps
    Vec3 last;
    Vec2 sum; // of every point, to tell a changed layout
};

class RingFactorTest : public SpawnRelatedUtilityTest,
                       public ::testing::WithParamInterface<RingCase> {};

// Sums and last points of the normal factors are those the rings have always given.
TEST_P(RingFactorTest, RingsStopWhereTheyCanOfferNothingMore) {
    const RingCase& c = GetParam();
    Points rings;
    spawner->GenCircleShape(c.factor, 0, 100, 0, rings);
    ASSERT_EQ(rings.size(), c.points);
    Vec2 sum(0);
    for (const Vec3& p : rings) {
        // Stops at the first point that is not finite and names it, before it can spoil the sum.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
        sum += Vec2(p);
    }
    EXPECT_NEAR(sum.x, c.sum.x, 1e-3f);
    EXPECT_NEAR(sum.y, c.sum.y, 1e-3f);
    // Factors with no usable radius leave the list empty, and back() on an empty vector is
    // undefined.
    if (!rings.empty()) {
        EXPECT_EQ(rings.back(), c.last);
    }
    // Fewer points than steps means the rings ran out. Running again on the same filled list must
    // then add nothing, and must also come to an end.
    if (c.points < 100) {
        spawner->GenCircleShape(c.factor, 0, 100, 0, rings);
        EXPECT_EQ(rings.size(), c.points) << "a second run finds nothing new either";
    }
}

// For factor 5 the rings of 4, 8, 16 and 32 take 60 of the 104 points, so the last is the 44th
// spot of a ring of 64. That is 43 x 5.625 = 241.9 degrees at radius 0.15 x 8.75 = 1.3125, which
// rounds to -0.62, -1.16. Test names allow no signs or dots, hence the words.
INSTANTIATE_TEST_SUITE_P(
    Factors, RingFactorTest,
    ::testing::Values(
        RingCase{"half", 0.5f, 104, {-0.02f, -0.12f, 0}, {-1.18f, 1.43f}},
        RingCase{"one", 1, 104, {-0.05f, -0.24f, 0}, {-2.35f, 2.85f}},
        RingCase{"five", 5, 104, {-0.62f, -1.16f, 0}, {-11.44f, 19.09f}},
        RingCase{"minus_five", -5, 104, {0.51f, 0.96f, 0}, {9.46f, -15.8f}},
        // Only the centre and the eight spots around it are within reach of rings this tight.
        RingCase{"hundredth", 0.01f, 9, {0.01f, -0.01f, 0}, {0, 0}},
        RingCase{"minus_hundredth", -0.01f, 9, {-0.01f, 0.01f, 0}, {0, 0}},
        RingCase{"tiny", 1e-30f, 1, {0, 0, 0}, {0, 0}}, RingCase{"zero", 0, 1, {0, 0, 0}, {0, 0}},
        RingCase{"radius_overflows", 1e30f, 0, {}, {0, 0}},
        RingCase{"infinite", std::numeric_limits<float>::infinity(), 0, {}, {0, 0}},
        RingCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), 0, {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnRelatedUtilityTest, SpiralAndHalfArcsSweepAndWrap) {
    Points spiral;
    // Four points at radius 2, 90 degrees apart, starting on the x axis.
    spawner->GenSpiralShape(4, 2, 90, spiral);
    expectNear(spiral, {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}});

    Points left;
    // Each point turns 10 degrees and moves out by 0.001. Point 18 ends the half circle at the
    // bottom, and point 19 starts again at the top while its radius keeps growing to 1.019.
    spawner->GetHalfStart(1, 20, left);
    ASSERT_EQ(left.size(), 20u);
    expectNear({left[0], left[9], left[18], left[19]},
               {{0, 1, 0}, {-1.009f, 0, 0}, {0, -1.018f, 0}, {0, 1.019f, 0}});

    Points right;
    // The mirrored arc climbs from the bottom to the top on the right side, and wraps back to the
    // bottom at point 19.
    spawner->GetHalfRightStart(1, 20, right);
    ASSERT_EQ(right.size(), 20u);
    expectNear({right[0], right[9], right[18], right[19]},
               {{0, -1, 0}, {1.009f, 0, 0}, {0, 1.018f, 0}, {0, -1.019f, 0}});
}

TEST_F(SpawnRelatedUtilityTest, TheHalfBowSharesItsPointsAmongNineColumnsRoundingDown) {
    Points bow;
    spawner->GenHalfBowShape(100, 0, bow);
    EXPECT_EQ(bow.size(), 100u);
    // Five columns of 16 and four of 5 make up the 100.
    EXPECT_EQ(columnSizes(bow), (std::vector<int>{16, 16, 16, 16, 16, 5, 5, 5, 5}));
    EXPECT_EQ(spawner->angle, 180.0f);
    for (const Vec3& p : bow) {
        // The small allowance is for points on the axis, whose x may come out a hair above zero.
        ASSERT_LE(p.x, 1e-6f) << "the left half";
        ASSERT_LE(glm::length(p), 0.5f + 1e-6f) << "inside the disc of diameter 1";
    }
    EXPECT_NEAR(bow.front().y, 0.5f, 1e-6f);

    Points few;
    // Of seven points one is lost to rounding down. The six columns listed are those that received
    // a point, as empty ones cannot appear.
    spawner->GenHalfBowShape(7, 0, few);
    EXPECT_EQ(few.size(), 6u);
    EXPECT_EQ(columnSizes(few), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

TEST_F(SpawnRelatedUtilityTest, LocalPositionsAndTheCentreOfPoints) {
    Transform& parent = at("Parent", {1, 0, 0});
    parent.setLocalScale(Vec3(2));
    Points local;
    spawner->AssignMyPositions(parent, {at("A", {3, 0, 0}), at("B", {1, 4, -2})}, local);
    // The parent's offset is taken off first and its scale divided out after: (3 - 1) / 2 = 1 for
    // A.
    expectNear(local, {{1, 0, 0}, {0, 2, -1}});

    EXPECT_EQ(spawner->GetCenterPoint({{3, 1, 2}}), Vec3(3, 1, 2));
    // This is the middle of the surrounding box, not the average: the third point lies inside the
    // box and has no effect, while an average would give y 5 / 3.
    EXPECT_EQ(spawner->GetCenterPoint({{0, 0, 0}, {2, 4, 6}, {1, 1, 1}}), Vec3(1, 2, 3));
    EXPECT_THROW(spawner->GetCenterPoint({}), std::out_of_range);
}

TEST_F(SpawnRelatedUtilityTest, TheNearestActiveOrInactiveObjectTiesKeepingTheEarlier) {
    Transform& nearOff = at("NearOff", {1, 0, 0}, false);
    Transform& farOn = at("FarOn", {5, 0, 0});
    Transform& farOnToo = at("FarOnToo", {-5, 0, 0});
    Transform& farOff = at("FarOff", {0, 9, 0}, false);
    const std::vector<Ref<Transform>> all{nearOff, farOn, farOnToo, farOff};
    // The two active objects are equally far, at 5, so the one earlier in the list wins. The
    // inactive one at distance 1 must not count.
    EXPECT_EQ(spawner->GetClosestActiveDoll(all, Vec3(0)), &farOn);
    EXPECT_EQ(spawner->GetClosestInActiveDoll(all, Vec3(0)), &nearOff);
    // When no object is in the wanted state the result is null, so callers have to check it.
    EXPECT_EQ(spawner->GetClosestActiveDoll({nearOff, farOff}, Vec3(0)), nullptr);
    EXPECT_EQ(spawner->GetClosestInActiveDoll({farOn}, Vec3(0)), nullptr);
}

} // namespace
} // namespace brawn
