/*
 * Checks that CloudSearch finds the same nearest reference, at the very same distance, as a plain
 * matcher that compares a drawing with each reference in full. A generator with a fixed seed
 * sketches references and drawings from the test shapes, and both matchers run over them at
 * several resolutions and reference counts. Smaller tests settle ties, empty entries and clouds of
 * unequal resolution.
 */
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/gesture/cloud_distance.h"
#include "platform/gesture/cloud_search.h"
#include "platform/gesture/gesture_sketch.h"
#include "platform/gesture/point_cloud.h"

#include "gesture_shapes.h"

namespace brawn {
namespace {

using Clouds = std::vector<std::optional<PointCloud>>;

PointCloud cloud(const std::vector<GestureStroke>& strokes, int resolution) {
    auto c = PointCloud::fromStrokes(strokes, resolution);
    EXPECT_TRUE(c.has_value());
    return *c;
}

// The plain answer: every reference matched in full, the earlier one on a tie.
std::optional<CloudMatch> plainNearest(const PointCloud& drawing, const Clouds& references) {
    std::optional<CloudMatch> best;
    for (std::size_t r = 0; r < references.size(); ++r) {
        // Empty entries are skipped but keep their place, so the index in the result is the
        // position in the whole list.
        if (references[r]) {
            const double d = exhaustiveCloudDistance(drawing, *references[r]);
            // Strictly less, so a later reference at an equal distance does not replace the
            // earlier one.
            if (!best || d < best->distance) {
                best = CloudMatch{r, d};
            }
        }
    }
    return best;
}

// References of every test shape sketched by several hands, and drawings from careful to
// scrawled, with lines traced back over themselves whose points fall on each other.
struct Fixture {
    Clouds references;
    std::vector<PointCloud> drawings;
};

Fixture sketches(int resolution, int perShape) {
    // The seed makes each run the same. All sketches draw from this one generator in turn, so
    // adding or moving a sketch changes those made after it.
    Random random(17);
    Fixture f;
    for (const GesturePattern& pattern : test::shapePatterns()) {
        // The pattern itself comes first, followed by perShape sketches of it: with 3 a shape has
        // four references, with 0 just the exact one.
        f.references.push_back(cloud(pattern.strokes, resolution));
        for (int i = 0; i < perShape; ++i) {
            f.references.push_back(cloud(
                sketchGesture(pattern, {.center = {300, 300}, .size = 250, .noise = 1.0f}, random),
                resolution));
        }
        for (const float noise : {0.3f, 1.0f, 2.5f}) {
            f.drawings.push_back(cloud(
                sketchGesture(pattern, {.center = {80, 900}, .size = 400, .noise = noise}, random),
                resolution));
        }
    }
    for (int i = 0; i < 4; ++i) {
        f.drawings.push_back(cloud(test::scribble(random), resolution));
    }
    f.drawings.push_back(cloud({{{0, 0}, {0, 10}, {0, 0}, {0, 10}}}, resolution));
    // Three strokes of one point each have no length to spread points along, and two of them lie
    // on the same spot.
    f.drawings.push_back(cloud({{{0, 0}}, {{5, 5}}, {{0, 0}}}, resolution));
    return f;
}

struct AgreementCase {
    int resolution;
    int perShape;
};

class CloudSearchAgreementTest : public testing::TestWithParam<AgreementCase> {};

TEST_P(CloudSearchAgreementTest, FindsExactlyThePlainMatchersNearestReferenceAndDistance) {
    const Fixture f = sketches(GetParam().resolution, GetParam().perShape);
    for (std::size_t i = 0; i < f.drawings.size(); ++i) {
        SCOPED_TRACE("drawing " + std::to_string(i));
        // One search serves the nearest call and all the distanceTo calls for a drawing, so
        // nothing it keeps from one call may alter the next.
        CloudSearch search(f.drawings[i]);
        const auto plain = plainNearest(f.drawings[i], f.references);
        const auto bounded = search.nearest(f.references);
        ASSERT_TRUE(plain && bounded);
        EXPECT_EQ(bounded->index, plain->index);
        // Compared without a tolerance, so both matchers have to arrive at the same double and not
        // just a close one.
        EXPECT_EQ(bounded->distance, plain->distance);
        // Takes in references that were not the nearest, for which distanceTo still has to give
        // the full distance.
        for (std::size_t r = 0; r < f.references.size(); r += 5) {
            EXPECT_EQ(search.distanceTo(*f.references[r]),
                      exhaustiveCloudDistance(f.drawings[i], *f.references[r]))
                << "reference " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ResolutionsAndReferenceCounts, CloudSearchAgreementTest,
                         testing::Values(AgreementCase{32, 0}, AgreementCase{32, 3},
                                         AgreementCase{7, 2}),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.resolution) + "_" +
                                    std::to_string(info.param.perShape) + "PerShape";
                         });

TEST(CloudSearchTest, TiesGoToTheEarlierReferenceAndEmptyOnesNeverMatch) {
    const PointCloud square = cloud(test::squarePattern().strokes, 32);
    const PointCloud circle = cloud(test::circlePattern().strokes, 32);
    // The empty slot counts as index 0 and the circle as 1. The two squares both match at distance
    // 0, so the earlier one, index 2, must win.
    const Clouds references{std::nullopt, circle, square, square};
    const auto match = CloudSearch(square).nearest(references);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->index, 2u);
    EXPECT_EQ(match->distance, 0.0);
    // A list with nothing but empty entries gives no match, just as an empty list does.
    EXPECT_FALSE(CloudSearch(square).nearest(Clouds{std::nullopt}).has_value());
    EXPECT_FALSE(CloudSearch(square).nearest({}).has_value());
}

TEST(CloudSearchTest, CloudsOfDifferentResolutionsAreRefused) {
    const PointCloud coarse = cloud(test::squarePattern().strokes, 16);
    const PointCloud fine = cloud(test::squarePattern().strokes, 32);
    EXPECT_THROW(CloudSearch(coarse).distanceTo(fine), std::invalid_argument);
    // A reference of another resolution makes the search throw; it is not passed over as an empty
    // entry would be.
    EXPECT_THROW(CloudSearch(coarse).nearest(Clouds{fine}), std::invalid_argument);
    EXPECT_THROW(exhaustiveCloudDistance(coarse, fine), std::invalid_argument);
}

} // namespace
} // namespace brawn
