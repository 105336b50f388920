// Exact overlap and ray tests of circles and (turned) quads.
#include "engine/physics/Shape2D.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zc {
namespace {

Shape2D Box(glm::vec2 center, glm::vec2 half, float degrees = 0) {
    float r = glm::radians(degrees);
    glm::vec2 u(std::cos(r), std::sin(r)), v(-std::sin(r), std::cos(r));
    // Corners run counterclockwise with y up, starting at minus u, minus v, so neighbours in the
    // list share an edge.
    return Shape2D::Quad({center - u * half.x - v * half.y, center + u * half.x - v * half.y,
                          center + u * half.x + v * half.y, center - u * half.x + v * half.y});
}

TEST(Shape2D, Overlap) {
    struct Case {
        const char* name;
        Shape2D a, b;
        bool overlap;
    };
    // Touching counts as overlap. The circle at (1.8, 1.8) is 1.13 from the box corner, so radius
    // 1 misses although the bounds overlap. The turned box at 1.9 has its near edge on x + y = 3.8
    // - 1.414 = 2.386, beyond the corner's sum of 2; at 1.6 the edge is at 1.786 and cuts in.
    const Case cases[] = {
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
        {"circle inside box", Shape2D::Circle({0, 0}, 0.1f), Box({0, 0}, {2, 2}), true},
        {"circle off a box corner", Shape2D::Circle({1.8f, 1.8f}, 1), Box({0, 0}, {1, 1}), false},
        {"circle on a box edge", Shape2D::Circle({1.5f, 0}, 0.6f), Box({0, 0}, {1, 1}), true},
        {"circle by a turned box", Shape2D::Circle({1.3f, 1.3f}, 0.2f), Box({0, 0}, {1, 1}, 45), false},
        {"circle at a turned box tip", Shape2D::Circle({1.5f, 0}, 0.2f), Box({0, 0}, {1, 1}, 45), true},
        {"boxes side by side", Box({0, 0}, {1, 1}), Box({2.05f, 0}, {1, 1}), false},
        {"boxes crossing", Box({0, 0}, {3, 0.2f}), Box({0, 0}, {0.2f, 3}), true},
        // Bounds overlap but a separating axis exists only on the turned box's edges.
        {"turned box beside corner", Box({0, 0}, {1, 1}), Box({1.9f, 1.9f}, {1, 1}, 45), false},
        {"turned box into corner", Box({0, 0}, {1, 1}), Box({1.6f, 1.6f}, {1, 1}, 45), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on argument order, which matters most for circle against
        // quad.
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Shape2D, RayEntry) {
    struct Case {
        const char* name;
        Shape2D shape;
        glm::vec2 origin, direction;
        float maxDistance;
        // Zero means the ray starts inside the shape.
        float distance; // < 0: no hit
        glm::vec2 normal;
    };
    // For the turned box edge, the upper left side starts at x = 5 - 1.414 and rises one for one,
    // so at height 0.1 the ray enters at 5.1 - 1.414 = 3.686.
    const Case cases[] = {
        {"circle ahead", Shape2D::Circle({5, 0}, 1), {0, 0}, {1, 0}, 10, 4, {-1, 0}},
        {"circle too far", Shape2D::Circle({5, 0}, 1), {0, 0}, {1, 0}, 3.9f, -1, {}},
        {"circle behind", Shape2D::Circle({-5, 0}, 1), {0, 0}, {1, 0}, 10, -1, {}},
        {"circle missed", Shape2D::Circle({5, 2}, 1), {0, 0}, {1, 0}, 10, -1, {}},
        {"start inside circle", Shape2D::Circle({0, 0}, 1), {0.5f, 0}, {1, 0}, 10, 0, {-1, 0}},
        {"box ahead", Box({5, 0}, {1, 1}), {0, 0}, {1, 0}, 10, 4, {-1, 0}},
        {"box from above", Box({0, -5}, {1, 1}), {0, 0}, {0, -1}, 10, 4, {0, 1}},
        {"turned box edge",
         Box({5, 0}, {1, 1}, 45),
         {0, 0.1f},
         {1, 0},
         10,
         5.1f - std::sqrt(2.0f),
         {-0.7071f, 0.7071f}},
        {"past a turned box", Box({5, 0}, {1, 1}, 45), {0, 1.5f}, {1, 0}, 10, -1, {}},
        {"start inside box", Box({0, 0}, {1, 1}), {0, 0}, {1, 0}, 10, 0, {-1, 0}},
        {"endless ray", Box({500, 0}, {1, 1}), {0, 0}, {1, 0}, INFINITY, 499, {-1, 0}},
    };
    for (const Case& c : cases) {
        auto hit = Raycast(c.shape, c.origin, c.direction, c.maxDistance);
        if (c.distance < 0) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        // Stops the whole test on a miss, because the checks below dereference hit.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        // The normal is compared only when the ray enters from outside.
        if (c.distance > 0) {
            // For unit normals, a dot product within 0.001 of 1 allows about 2.5 degrees between
            // them.
            EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1, 1e-3f) << c.name;
        }
    }
}

} // namespace
} // namespace zc
