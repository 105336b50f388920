// Facing along the path: look rotations stay finite and segments mirror, never tip over.
#include "game/battle/PathFacing.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"

namespace zc {
namespace {

bool Finite(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

TEST(PathFacing, LookRotationPointsZForwardForEveryDirection) {
    for (glm::vec3 forward :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
          glm::vec3(0.6f, -0.8f, 0), glm::vec3(0, 0, 1), glm::vec3(0, -1e-9f, 0)}) {
        glm::quat q = LookRotation(forward);
        ASSERT_TRUE(Finite(q));
        EXPECT_NEAR(glm::length(q), 1, 1e-5f);
        glm::vec3 z = q * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::dot(z, glm::normalize(forward)), 1, 1e-4f) << forward.x << "," << forward.y;
    }
    EXPECT_TRUE(Finite(LookRotation({0, 0, 0})));
    EXPECT_TRUE(Finite(LookRotation({NAN, 0, 0})));
}

TEST(PathFacing, ArtFacesTheWayItCrawlsAndStaysUpright) {
    // The segment's art faces +x on a child turned 180 degrees about y.
    const glm::quat child = EulerToQuat({0, 180, 0});
    struct Case {
        glm::vec3 tangent;
        float drawnFront; // x of the art's front in the drawn (XY) projection
    };
    for (Case c :
         {Case{{1, 0, 0}, 1}, {{-1, 0, 0}, -1}, {{0.8f, -0.6f, 0}, 0.8f}, {{-0.8f, -0.6f, 0}, -0.8f}}) {
        glm::quat q = PathFacing(c.tangent) * child;
        glm::vec3 front = q * glm::vec3(1, 0, 0);
        glm::vec3 up = q * glm::vec3(0, 1, 0);
        EXPECT_NEAR(front.x, c.drawnFront, 1e-4f) << c.tangent.x;
        EXPECT_NEAR(front.y, c.tangent.y, 1e-4f) << c.tangent.x;
        EXPECT_GT(up.y, 0.7f) << c.tangent.x; // upright, tilted with the slope at most
    }
}

} // namespace
} // namespace zc
