// Arc-length walking, shape and degenerate input of the path curve.
#include "engine/core/Spline.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace zc {
namespace {

// The uneven control points most tests walk: short and long gaps with a sharp turn, so a curve
// that advanced by control point instead of by length would show uneven speed. The tests treat the
// parameter as a fraction of the arc length from 0 to 1, and compare Position, Tangent and Length
// with measured polylines or known lines. At must agree with Position and Tangent while carrying a
// hint from call to call, and too few or repeated points must still give finite results.
const std::vector<glm::vec3> Bend = {{0, 0, 0}, {1, 4, 0}, {2, 4.5f, 0}, {8, 5, 0}, {9, -3, 0}};

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(Spline, EqualStepsCoverEqualArcLength) {
    Spline spline(Bend);
    const int steps = 40;
    float expected = spline.Length() / steps;
    for (int i = 0; i < steps; ++i) {
        // Measure the arc of each step with a fine polyline.
        float arc = 0;
        for (int k = 0; k < 20; ++k) {
            // Each of the 40 steps is cut into 20 chords. Step 3 with k = 10 starts at (3 + 0.5) /
            // 40 = 0.0875.
            float t0 = (i + k / 20.0f) / steps, t1 = (i + (k + 1) / 20.0f) / steps;
            arc += glm::length(spline.Position(t1) - spline.Position(t0));
        }
        EXPECT_NEAR(arc, expected, expected * 0.01f) << "step " << i;
    }
}

TEST(Spline, PassesThroughEveryControlPoint) {
    Spline spline(Bend);
    EXPECT_LT(glm::length(spline.Position(0) - Bend.front()), 1e-5f);
    EXPECT_LT(glm::length(spline.Position(1) - Bend.back()), 1e-4f);
    for (glm::vec3 point : Bend) {
        float nearest = 1e9f;
        // The parameter at which an inner control point is reached depends on arc length, so the
        // curve is sampled densely and the closest sample is taken.
        for (int i = 0; i <= 4000; ++i)
            nearest = std::min(nearest, glm::length(spline.Position(i / 4000.0f) - point));
        EXPECT_LT(nearest, 0.01f) << point.x << "," << point.y;
    }
}

TEST(Spline, TangentIsTheUnitDirectionOfTravel) {
    Spline spline(Bend);
    for (float t : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 1.0f}) {
        glm::vec3 tangent = spline.Tangent(t);
        EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-5f);
        // The window shrinks to one side at the ends: t = 0 compares positions at 0 and 0.001.
        // Without the clamp, both ends would still differ, but the intended span would reach
        // outside the curve.
        float a = std::max(0.0f, t - 1e-3f), b = std::min(1.0f, t + 1e-3f);
        glm::vec3 travel = glm::normalize(spline.Position(b) - spline.Position(a));
        EXPECT_GT(glm::dot(tangent, travel), 0.999f) << "t " << t;
    }
}

TEST(Spline, StraightLineHasItsExactLengthAndEvenSpeed) {
    // Uneven spacing of collinear points must not bend or slow the line.
    Spline spline({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(spline.Length(), 10.0f, 1e-4f);
    for (float t : {0.0f, 0.05f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        // At t = 0.25 the expected x is 2.5, although the control points around it sit at 1 and 7.
        EXPECT_NEAR(spline.Position(t).x, 10 * t, 1e-3f);
        EXPECT_NEAR(spline.Position(t).y, 0, 1e-6f);
        EXPECT_NEAR(spline.Tangent(t).x, 1, 1e-6f);
    }
}

TEST(Spline, ParameterIsClampedToTheEnds) {
    Spline spline(Bend);
    EXPECT_EQ(spline.Position(-2), spline.Position(0));
    EXPECT_EQ(spline.Position(3), spline.Position(1));
    EXPECT_EQ(spline.Position(NAN), spline.Position(0));
}

// Walkers keep a hint between calls: whatever it holds, the answer must be bit for bit the one
// Position and Tangent give (floats compared by bytes, so -0 against 0 shows).
TEST(Spline, AtGivesExactlyPositionAndTangentWhateverTheHint) {
    // The longer path has seven points against five, so a hint from its end can exceed what the
    // shorter path's table holds.
    const Spline bend(Bend),
        longer({{0, 0, 0}, {1, 9, 0}, {5, 3, 0}, {9, 9, 0}, {12, 0, 0}, {20, 4, 0}, {30, 0, 0}});
    auto same = [](glm::vec3 a, glm::vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    auto steps = [](float start, float step, int count) {
        std::vector<float> ts;
        for (int i = 0; i < count; ++i)
            ts.push_back(start + step * static_cast<float>(i));
        return ts;
    };
    const std::pair<const char*, std::vector<float>> walks[] = {
        {"creeping forward", steps(0, 1e-4f, 3000)},
        {"closing up fast", steps(0.02f, 3e-3f, 300)},
        {"backwards", steps(1, -7e-4f, 1500)},
        {"jumping about, past the ends",
         {0.9f, 0.1f, 0.5f, -0.2f, 0.0f, 1.3f, 1.0f, 0.999f, 0.3f, NAN, 0.31f}},
    };
    for (const auto& [name, ts] : walks) {
        // Reset once per walk, not per call, so each At inherits the hint left by the previous
        // parameter. The last walk makes that hint wrong in both directions.
        size_t hint = 0;
        for (float t : ts) {
            Spline::Point p = bend.At(t, hint);
            ASSERT_TRUE(same(p.position, bend.Position(t)) && same(p.tangent, bend.Tangent(t)))
                << name << " t " << t;
        }
    }
    size_t stale = 0;
    longer.At(1, stale); // a hint from a longer path lies past this one's table
    EXPECT_TRUE(same(bend.At(0.5f, stale).position, bend.Position(0.5f)));
    // A default-constructed spline has no points and a one-point spline has no length; both must
    // answer at either end and for NaN without a usable segment.
    for (float t : {0.0f, 1.0f, NAN}) {
        size_t none = 0;
        EXPECT_TRUE(same(Spline().At(t, none).tangent, Spline().Tangent(t)));
        EXPECT_TRUE(same(Spline({{3, 4, 0}}).At(t, none).position, glm::vec3(3, 4, 0)));
    }
}

TEST(Spline, DegenerateInputGivesFiniteAnswers) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        float length;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"single", {{3, 4, 0}}, 0},
        {"all the same", {{3, 4, 0}, {3, 4, 0}, {3, 4, 0}}, 0},
        {"repeated inside", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 10},
        {"repeated at the ends", {{0, 0, 0}, {0, 0, 0}, {0, 6, 0}, {0, 6, 0}}, 6},
    };
    for (const Case& c : cases) {
        Spline spline(c.points);
        EXPECT_NEAR(spline.Length(), c.length, 1e-4f) << c.name;
        for (float t : {0.0f, 0.5f, 1.0f}) {
            EXPECT_TRUE(Finite(spline.Position(t))) << c.name;
            EXPECT_NEAR(glm::length(spline.Tangent(t)), 1.0f, 1e-5f) << c.name;
        }
        if (c.length == 0) {
            // With no length there is no direction of travel, so the tangent falls back to the
            // unit x axis instead of normalising a zero vector.
            EXPECT_EQ(spline.Tangent(0.5f), glm::vec3(1, 0, 0)) << c.name;
        }
    }
    EXPECT_EQ(Spline({{3, 4, 0}}).Position(0.7f), glm::vec3(3, 4, 0));
}

} // namespace
} // namespace zc
