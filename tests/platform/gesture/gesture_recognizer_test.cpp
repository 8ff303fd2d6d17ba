/*
 * Checks how GestureRecognizer scores drawings against the test shapes. Redrawn patterns must keep
 * their match whatever their direction, stroke order, size and place, while stretching and
 * scribbling must cost score. recognize() gives the best pattern with its name, index and score,
 * and scores() gives one value per pattern in the same order, so the tests can compare the winner
 * with the rest. Further tests pin the curve from distance to score, and the answers for drawings
 * or patterns with too little in them to compare.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/gesture/gesture_sketch.h"

#include "gesture_shapes.h"

namespace brawn {
namespace {

using Strokes = std::vector<GestureStroke>;

// Turns the points around inside each stroke; the strokes keep their order.
Strokes reversedDirection(Strokes strokes) {
    for (auto& stroke : strokes) {
        std::reverse(stroke.begin(), stroke.end());
    }
    return strokes;
}

// Swaps the order of strokes, not their direction. Of the test shapes this changes the cross
// alone, the others being one stroke each.
Strokes reversedOrder(Strokes strokes) {
    std::reverse(strokes.begin(), strokes.end());
    return strokes;
}

// Both axes get the same factor, so proportions survive: (1, 2) becomes (549, 1177).
Strokes scaledAndMoved(Strokes strokes) {
    for (auto& stroke : strokes) {
        for (Vec2& p : stroke) {
            p = p * 137.0f + Vec2{412.0f, 903.0f};
        }
    }
    return strokes;
}

// One way of redrawing a pattern and the lowest score it may get. The name becomes part of the
// test's name, and redraw is a plain function pointer, so a lambda used here must not capture
// anything.
struct RedrawCase {
    const char* name;
    Strokes (*redraw)(Strokes);
    float minScore;
};

class GestureRecognizerRedrawTest : public testing::TestWithParam<RedrawCase> {};

TEST_P(GestureRecognizerRedrawTest, RecognisesEveryPatternRedrawnThisWay) {
    const GestureRecognizer recognizer(test::shapePatterns());
    for (std::size_t i = 0; i < recognizer.patterns().size(); ++i) {
        const GesturePattern& pattern = recognizer.patterns()[i];
        SCOPED_TRACE(pattern.name);
        // redraw takes its strokes by value, so the recognizer's own pattern stays as it was.
        const auto result = recognizer.recognize(GetParam().redraw(pattern.strokes));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->name, pattern.name);
        EXPECT_EQ(result->index, static_cast<int>(i));
        EXPECT_GE(result->score, GetParam().minScore);
        EXPECT_LE(result->score, 1.0f);
    }
}

// The identical drawing must reach exactly 1, because the test also caps scores at 1; the other
// cases leave room for small differences. The last case turns the strokes around, then swaps their
// order, then scales and moves them, and may lose no more than swapping the order alone.
INSTANTIATE_TEST_SUITE_P(Redrawings, GestureRecognizerRedrawTest,
                         testing::Values(RedrawCase{"identical", [](Strokes s) { return s; }, 1.0f},
                                         RedrawCase{"reversedDirection", reversedDirection, 0.99f},
                                         RedrawCase{"reversedStrokeOrder", reversedOrder, 0.97f},
                                         RedrawCase{"scaledAndMoved", scaledAndMoved, 0.999f},
                                         RedrawCase{"allAtOnce",
                                                    [](Strokes s) {
                                                        return scaledAndMoved(
                                                            reversedOrder(reversedDirection(s)));
                                                    },
                                                    0.97f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GestureRecognizerTest, NoisyDrawingScoresHighestForItsOwnPattern) {
    const GestureRecognizer recognizer(test::shapePatterns());
    // One generator serves all 32 drawings, so each attempt has its own noise while the whole run
    // stays repeatable.
    Random random(11);
    for (std::size_t i = 0; i < recognizer.patterns().size(); ++i) {
        const GesturePattern& pattern = recognizer.patterns()[i];
        for (int attempt = 0; attempt < 4; ++attempt) {
            SCOPED_TRACE(pattern.name + " attempt " + std::to_string(attempt));
            const auto drawing =
                sketchGesture(pattern, {.center = {500, 900}, .size = 400, .noise = 0.5f}, random);
            const std::vector<float> scores = recognizer.scores(drawing);
            // Scores stand in pattern order, so scores[i] belongs to the drawn pattern. Checking
            // the size first keeps the indexing below in range.
            ASSERT_EQ(scores.size(), recognizer.patterns().size());
            for (std::size_t other = 0; other < scores.size(); ++other) {
                if (other != i) {
                    EXPECT_GT(scores[i], scores[other]) << recognizer.patterns()[other].name;
                }
            }
            // Winning is not enough: the own pattern must also reach a fair score at this noise.
            EXPECT_GE(scores[i], 0.7f);
        }
    }
}

TEST(GestureRecognizerTest, StretchingADrawingCountsAgainstIt) {
    const GestureRecognizer recognizer({test::squarePattern()});
    // A box 3 wide and 1 high, its corners visited in the square's order. Were each axis scaled on
    // its own, it would turn into the square and lose nothing.
    const auto result = recognizer.recognize(Strokes{{{0, 0}, {0, 1}, {3, 1}, {3, 0}, {0, 0}}});
    ASSERT_TRUE(result.has_value());
    EXPECT_LT(result->score, 0.8f);
}

TEST(GestureRecognizerTest, ScribbleIsNeverAcceptedAsAnyPattern) {
    const GestureRecognizer recognizer(test::shapePatterns());
    Random random(5);
    for (int attempt = 0; attempt < 8; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto result = recognizer.recognize(test::scribble(random));
        // recognize() names a best pattern even for a poor drawing. Turning it down is left to
        // whoever compares the score with a threshold, so the test looks at the rounded percent.
        ASSERT_TRUE(result.has_value());
        EXPECT_LT(math::roundToInt(result->score * 100.0f), 90) << result->name;
    }
}

TEST(GestureRecognizerTest, ScoreFallsFromOneToZeroPassingNinetyAtTheLikenessDistance) {
    const double likeness = GestureRecognizer::likenessDistance;
    EXPECT_EQ(GestureRecognizer::scoreFor(0.0), 1.0f);
    EXPECT_FLOAT_EQ(GestureRecognizer::scoreFor(likeness), 0.9f);
    // The game rounds to whole percents: just past the distance still shows 90, further 89.
    EXPECT_EQ(math::roundToInt(GestureRecognizer::scoreFor(likeness * 1.02) * 100.0f), 90);
    // 89 percent means a score under 0.895, so the step from 90 to 89 falls between 1.02 and 1.03
    // times the likeness distance.
    EXPECT_EQ(math::roundToInt(GestureRecognizer::scoreFor(likeness * 1.03) * 100.0f), 89);
    EXPECT_EQ(GestureRecognizer::scoreFor(likeness * 4.0), 0.0f);
    float previous = 1.0f;
    // Walks the curve in sixteenths of the likeness distance. Flat stretches are allowed, but a
    // larger distance must not score higher.
    for (double d = 0.0; d < likeness * 4.0; d += likeness / 16.0) {
        const float score = GestureRecognizer::scoreFor(d);
        EXPECT_LE(score, previous) << d;
        previous = score;
    }
}

// These drawings have a box with no width, strokes of a single point, or empty strokes among real
// ones. There is still something to compare, so a result is due, with its score between 0 and 1.
TEST(GestureRecognizerTest, DegenerateDrawingsGetADefinedScore) {
    const GestureRecognizer recognizer(test::shapePatterns());
    const std::vector<std::pair<const char*, Strokes>> drawings = {
        {"a straight line", {{{10, 10}, {10, 200}}}},
        {"a line drawn twice over", {{{10, 10}, {10, 200}, {10, 10}}}},
        {"a short dash", {{{10, 10}, {10.5f, 10}}}},
        {"two taps apart", {{{10, 10}}, {{50, 80}}}},
        {"a line between empty strokes", {{}, {{10, 10}, {10, 200}}, {}}},
    };
    for (const auto& [name, strokes] : drawings) {
        SCOPED_TRACE(name);
        const auto result = recognizer.recognize(strokes);
        ASSERT_TRUE(result.has_value());
        EXPECT_GE(result->score, 0.0f);
        EXPECT_LE(result->score, 1.0f);
        for (const float score : recognizer.scores(strokes)) {
            // A NaN fails both comparisons, so dividing by a width of zero would show up here.
            EXPECT_TRUE(score >= 0.0f && score <= 1.0f) << score;
        }
    }
    EXPECT_EQ(recognizer.recognize(drawings[0].second)->name, "line");
    // The same line as in the first drawing, now between two empty strokes, which must not change
    // what it is taken for. Both indices rely on the order of the table above.
    EXPECT_EQ(recognizer.recognize(drawings[4].second)->name, "line");
}

// None of these drawings has two distinct points, so there is no size to scale by. The answer is
// no result and an empty score list, not a list of zeros.
TEST(GestureRecognizerTest, NothingToCompareGivesNoResult) {
    const GestureRecognizer recognizer(test::shapePatterns());
    const std::vector<std::pair<const char*, Strokes>> drawings = {
        {"no strokes", {}},
        {"empty strokes", {{}, {}}},
        {"one tap", {{{5, 5}}}},
        {"one point held", {{{5, 5}, {5, 5}, {5, 5}}}},
        {"the same point twice", {{{5, 5}}, {{5, 5}}}},
    };
    for (const auto& [name, strokes] : drawings) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(recognizer.recognize(strokes).has_value());
        EXPECT_TRUE(recognizer.scores(strokes).empty());
    }
    // A good drawing gives no result either when the recognizer knows no patterns.
    EXPECT_FALSE(GestureRecognizer().recognize(test::circlePattern().strokes).has_value());
}

TEST(GestureRecognizerTest, TieGoesToTheEarlierPattern) {
    GesturePattern big = test::squarePattern();
    big.name = "big square";
    GesturePattern small = test::squarePattern();
    small.name = "small square";
    for (GestureStroke& stroke : small.strokes) {
        for (Vec2& p : stroke) {
            // Shrinks the square from 2 to 0.5 units a side. Size does not count in the score, so
            // both patterns fit the drawing equally well.
            p *= 0.25f;
        }
    }
    const Strokes drawing = scaledAndMoved(test::squarePattern().strokes);
    EXPECT_EQ(GestureRecognizer({big, small}).recognize(drawing)->index, 0);
    // With the order swapped the small square wins, which shows that position decides and not
    // size.
    EXPECT_EQ(GestureRecognizer({small, big}).recognize(drawing)->name, "small square");
}

TEST(GestureRecognizerTest, PatternWithoutTwoDistinctPointsIsReportedAndNeverMatches) {
    std::vector<std::string> warnings;
    // setSink hands back the sink it replaces. The new one holds a reference to the local
    // warnings, so it must not outlive this test.
    const auto previous = Log::setSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(message);
        }
    });
    GestureRecognizer recognizer;
    recognizer.addPattern({"dot", {{{1, 1}, {1, 1}}}});
    recognizer.addPattern(test::circlePattern());
    // Restored before the assertions, since a failing ASSERT returns at once and would leave the
    // sink pointing at a dead vector.
    Log::setSink(previous);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"dot\""), std::string::npos);
    const auto result = recognizer.recognize(Strokes{{{0, 0}, {10, 0}}});
    ASSERT_TRUE(result.has_value());
    // A flat dash looks little like a circle, but the circle is the one pattern that can match.
    EXPECT_EQ(result->name, "circle");
    // The dot keeps its place in the list with a score of 0, so the indices of later patterns do
    // not shift.
    EXPECT_EQ(recognizer.scores(Strokes{{{0, 0}, {10, 0}}})[0], 0.0f);
}

// Refused in the constructor, even when there are no patterns to prepare.
TEST(GestureRecognizerTest, ResolutionBelowTwoIsRefused) {
    EXPECT_THROW(GestureRecognizer({}, 1), std::invalid_argument);
}

} // namespace
} // namespace brawn
