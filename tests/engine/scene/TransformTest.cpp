// Transforms: hierarchy edits, world and local values, Euler angles.
#include "engine/scene/Transform.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "tests/badfiles/LogCapture.h"
#include "tests/engine/scene/SceneFixture.h"

namespace zc {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Caches must match a recomputation bit for bit: -0 against +0 and NaN payloads count.
template <class T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Same rotation: q and -q are one rotation.
bool SameRotation(glm::quat a, glm::quat b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

using TransformTest = test::SceneFixture;

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementByDefault) {
    Transform& parent = scene.CreateGameObject("Parent").GetTransform();
    parent.SetLocalPosition({10, 5, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = scene.CreateGameObject("Child").GetTransform();
    child.SetLocalPosition({12, 5, 0});

    child.SetParent(&parent);
    ExpectNear(child.Position(), {12, 5, 0}, "world position stays");
    ExpectNear(child.LocalPosition(), {0, -1, 0}, "local position below the turned, scaled parent");
    ExpectNear(child.LossyScale(), {1, 1, 1}, "world scale stays");
    EXPECT_TRUE(SameRotation(child.Rotation(), glm::quat(1, 0, 0, 0)));

    Transform& other = scene.CreateGameObject("Other").GetTransform();
    other.SetLocalPosition({1, 0, 0});
    other.SetParent(&parent, false);
    ExpectNear(other.LocalPosition(), {1, 0, 0}, "local values kept");
    ExpectNear(other.Position(), {10, 7, 0}, "so the world position moves");

    child.SetParent(nullptr);
    ExpectNear(child.Position(), {12, 5, 0}, "back to the root, still in place");
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    Transform& a = scene.CreateGameObject("A").GetTransform();
    Transform& b = scene.CreateGameObject("B", &a).GetTransform();
    badfiles::LogCapture log;
    a.SetParent(&b);
    EXPECT_NE(log.text.find("a cycle"), std::string::npos) << log.text;
    a.SetParent(&a);
    EXPECT_NE(log.text.find("its own parent"), std::string::npos) << log.text;
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    RunFrames(1); // the scene's bookkeeping is checked at the frame's end
}

// World values are cached: every edit above a transform must reach it, also after partial reads.
TEST_F(TransformTest, WorldValuesFollowEveryEditAbove) {
    Transform& root = scene.CreateGameObject("Root").GetTransform();
    Transform& middle = scene.CreateGameObject("Middle", &root).GetTransform();
    Transform& leaf = scene.CreateGameObject("Leaf", &middle).GetTransform();
    Transform& other = scene.CreateGameObject("Other").GetTransform();
    leaf.SetLocalPosition({1, 0, 0});
    ExpectNear(leaf.Position(), {1, 0, 0}, "start");

    middle.SetLocalPosition({0, 2, 0});
    ExpectNear(middle.Position(), {0, 2, 0}, "middle read alone");
    root.SetLocalPosition({10, 0, 0}); // the leaf was not read since the middle moved
    ExpectNear(leaf.Position(), {11, 2, 0}, "two edits above");

    root.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(leaf.Position(), {8, 1, 0}, "root turned");
    root.SetLocalScale({2, 2, 1});
    ExpectNear(leaf.TransformPoint({1, 0, 0}), {6, 4, 0}, "root scaled");

    other.SetLocalPosition({0, -5, 0});
    middle.SetParent(&other, false);
    ExpectNear(leaf.Position(), {1, -3, 0}, "re-parented keeping local values");
    other.SetLocalPosition({0, 0, 0});
    ExpectNear(leaf.Position(), {1, 2, 0}, "new parent moved");
    middle.SetParent(nullptr, false);
    other.SetLocalPosition({50, 50, 0});
    ExpectNear(leaf.Position(), {1, 2, 0}, "detached: the old parent no longer counts");
    middle.SetPosition({-1, -1, 0});
    ExpectNear(leaf.Position(), {0, -1, 0}, "world position set");
}

// The world caches from scratch: the parent's matrix times the local one, all the way up.
glm::mat4 WorldFromScratch(const Transform& t) {
    glm::mat4 local = glm::mat4_cast(t.LocalRotation());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= t.LocalScale()[axis];
    local[3] = glm::vec4(t.LocalPosition(), 1);
    return t.Parent() ? WorldFromScratch(*t.Parent()) * local : local;
}
glm::quat RotationFromScratch(const Transform& t) {
    return t.Parent() ? RotationFromScratch(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
glm::vec3 ScaleFromScratch(const Transform& t) {
    return t.Parent() ? ScaleFromScratch(*t.Parent()) * t.LocalScale() : t.LocalScale();
}

// What SetPosition stores as the local position: the parent's inverse times the point.
glm::vec3 LocalFromScratch(const Transform& t, glm::vec3 position) {
    return t.Parent() ? glm::vec3(glm::inverse(WorldFromScratch(*t.Parent())) * glm::vec4(position, 1))
                      : position;
}

// Random edits and reads in random order leave no cache behind: the partial refreshes, the
// marking walks that stop early and the shortcut below identity parents must give exactly what
// a full recomputation gives.
TEST_F(TransformTest, CachedWorldValuesMatchAFullRecomputation) {
    std::vector<Transform*> nodes{&scene.CreateGameObject("Root").GetTransform()};
    for (int i = 1; i < 7; ++i)
        nodes.push_back(&scene.CreateGameObject("Node", nodes[(i - 1) / 2]).GetTransform());
    std::mt19937 random(7);
    auto pick = [&] { return nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(random)]; };
    auto value = [&] { return std::uniform_real_distribution<float>(-3, 3)(random); };
    for (int step = 0; step < 6000; ++step) {
        Transform& t = *pick();
        switch (random() % 11) {
        case 0:
            t.SetLocalPosition({value(), value(), value()});
            break;
        case 1: {
            glm::vec3 position{value(), value(), 0};
            glm::vec3 local = LocalFromScratch(t, position);
            t.SetPosition(position);
            ASSERT_TRUE(SameBits(t.LocalPosition(), local)) << "step " << step;
            break;
        }
        case 2:
            t.SetLocalEulerAngles({value() * 30, value() * 30, value() * 60});
            break;
        case 7: { // world rotations in the plane, as the game sets them
            glm::quat rotation = EulerToQuat({0, 0, value() * 60});
            glm::quat local =
                t.Parent() ? glm::inverse(RotationFromScratch(*t.Parent())) * rotation : rotation;
            t.SetRotation(rotation);
            ASSERT_TRUE(SameBits(t.LocalRotation(), local)) << "step " << step;
            break;
        }
        case 3:
            t.SetLocalScale({value(), value(), 1});
            break;
        case 4:
            t.SetParent(pick(), random() % 2 == 0);
            break;
        case 5:
            t.SetParent(nullptr, false);
            break;
        case 6: { // back to the identity, so that its children take the shortcut; only the values that
            // differ are set: setting an equal value keeps the caches, and an equal value with a zero of
            // the other sign would leave them off a recomputation in that zero's sign
            const glm::quat identity(1, 0, 0, 0);
            if (t.LocalPosition() != glm::vec3(0)) t.SetLocalPosition(glm::vec3(0));
            if (t.LocalRotation() != identity) t.SetLocalRotation(identity);
            if (t.LocalScale() != glm::vec3(1)) t.SetLocalScale(glm::vec3(1));
            break;
        }
        default: { // reads: every cache of one transform
            const glm::mat4 world = WorldFromScratch(t);
            // The axes columns may differ in the sign of a zero: a move above recomputes only the
            // translation column, whose zero terms set those signs in a full product.
            ASSERT_EQ(t.LocalToWorld(), world) << "step " << step;
            ASSERT_TRUE(SameBits(t.LocalToWorld()[3], world[3])) << "step " << step;
            glm::vec3 position =
                t.Parent() ? glm::vec3(WorldFromScratch(*t.Parent()) * glm::vec4(t.LocalPosition(), 1))
                           : t.LocalPosition();
            ASSERT_TRUE(SameBits(t.Position(), position)) << "step " << step;
            ASSERT_TRUE(SameBits(t.Rotation(), RotationFromScratch(t))) << "step " << step;
            ASSERT_TRUE(SameBits(t.LossyScale(), ScaleFromScratch(t))) << "step " << step;
            ASSERT_EQ(t.WorldToLocal(), glm::inverse(world)) << "step " << step;
        }
        }
    }
}

// Below a parent that is not turned SetRotation skips the product; rotations with a -0 or a
// non-finite part must still come out as the product gives them.
TEST_F(TransformTest, SetRotationBelowAnUnturnedParentGivesTheGeneralResult) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Transform& group = scene.CreateGameObject("Group").GetTransform();
    group.SetLocalPosition({3, -2, 0}); // moved, not turned
    Transform& mover = scene.CreateGameObject("Mover", &group).GetTransform();
    for (glm::quat q :
         {glm::angleAxis(0.5f, glm::vec3(0, 0, 1)), glm::angleAxis(-0.5f, glm::vec3(0, 0, 1)),
          glm::quat(1, 0, 0, 0), glm::quat(-1, 0, 0, 0), glm::quat(0, 0, 0, 1), glm::quat(-0.0f, 0, 0, 1),
          glm::quat(0.5f, 0.5f, -0.5f, 0.5f), glm::quat(1, -0.0f, -0.0f, 0), glm::quat(nan, 0, 0, 1)}) {
        mover.SetRotation(q);
        const glm::quat local = glm::inverse(group.Rotation()) * q;
        EXPECT_TRUE(SameBits(mover.LocalRotation(), local)) << q.w << " " << q.x << " " << q.y << " " << q.z;
    }
}

// Below an identity parent SetPosition skips the inverse; the points where that product would
// not hand the point back unchanged (zeros, -0, infinities, NaN) must still come out as it does.
TEST_F(TransformTest, SetPositionBelowAnIdentityParentGivesTheGeneralResult) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Transform& group =
        scene.CreateGameObject("Group", &scene.CreateGameObject("Root").GetTransform()).GetTransform();
    Transform& mover = scene.CreateGameObject("Mover", &group).GetTransform();
    Transform& sprite = scene.CreateGameObject("Sprite", &mover).GetTransform();
    sprite.SetLocalPosition({0.5f, 0.25f, 0});
    for (glm::vec3 p :
         {glm::vec3(1.5f, -2.25f, 0), glm::vec3(1, 2, 3), glm::vec3(1, 2, -0.0f), glm::vec3(-0.0f, 2, -0.0f),
          glm::vec3(0, -0.0f, 0), glm::vec3(-0.0f, -0.0f, -0.0f), glm::vec3(1e-45f, -1e-45f, 0),
          glm::vec3(3e38f, -3e38f, 0), glm::vec3(Inf, 1, 0), glm::vec3(1, -Inf, 0), glm::vec3(1, 2, Inf),
          glm::vec3(nan, 1, 0), glm::vec3(1, 2, nan)}) {
        ASSERT_TRUE(group.LocalToWorld() == glm::mat4(1));
        sprite.Position(); // a fresh cache below, which the move must mark
        const glm::vec3 local = LocalFromScratch(mover, p);
        mover.SetPosition(p);
        EXPECT_TRUE(SameBits(mover.LocalPosition(), local)) << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(SameBits(mover.Position(), glm::vec3(glm::mat4(1) * glm::vec4(local, 1))))
            << p.x << " " << p.y;
        EXPECT_TRUE(SameBits(mover.LocalToWorld(), WorldFromScratch(mover)))
            << p.x << " " << p.y << " " << p.z;
        const glm::vec3 below = glm::vec3(WorldFromScratch(mover) * glm::vec4(sprite.LocalPosition(), 1));
        EXPECT_TRUE(SameBits(sprite.Position(), below))
            << "the child moved too: " << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& parent = scene.CreateGameObject("P").GetTransform();
    Transform& a = scene.CreateGameObject("A", &parent).GetTransform();
    Transform& b = scene.CreateGameObject("B", &parent).GetTransform();
    Transform& c = scene.CreateGameObject("C", &parent).GetTransform();
    auto names = [&] {
        std::string out;
        for (Transform* t : parent.Children())
            out += t->GetGameObject().Name();
        return out;
    };
    EXPECT_EQ(names(), "ABC");
    a.SetAsLastSibling();
    EXPECT_EQ(names(), "BCA");
    a.SetAsFirstSibling();
    EXPECT_EQ(names(), "ABC");
    c.SetSiblingIndex(1);
    EXPECT_EQ(names(), "ACB");
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    b.SetSiblingIndex(-5);
    EXPECT_EQ(names(), "BAC");
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(parent.GetChild(3), nullptr);
    EXPECT_EQ(parent.Find("C"), &c);
}

TEST(Euler, RotationOrderIsZThenXThenY) {
    // (90, 0, 90): z first takes x to y, then x takes y to z. The other order would give y.
    ExpectNear(EulerToQuat({90, 0, 90}) * glm::vec3(1, 0, 0), {0, 0, 1}, "z then x");
    // (0, 90, 90): z takes x to y, y leaves y alone.
    ExpectNear(EulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0}, "z then y");
    // (90, 90, 0): x takes z to -y, y leaves -y alone.
    ExpectNear(EulerToQuat({90, 90, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}, "x then y");
}

TEST(Euler, RoundTrips) {
    struct Case {
        glm::vec3 in, out;
    };
    for (Case c :
         {Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, 0, -90}, {0, 0, 270}}, Case{{-45, 0, 0}, {315, 0, 0}},
          Case{{80, 170, 350}, {80, 170, 350}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        ExpectNear(QuatToEuler(EulerToQuat(c.in)), c.out, "angles in [0, 360)");
    }
    // Any angles, the gimbal poles included, come back as the same rotation.
    for (float x : {-90.0f, -30.0f, 0.0f, 45.0f, 90.0f, 135.0f}) {
        for (float y : {0.0f, 60.0f, 200.0f}) {
            for (float z : {0.0f, 15.0f, 300.0f}) {
                glm::quat q = EulerToQuat({x, y, z});
                EXPECT_TRUE(SameRotation(EulerToQuat(QuatToEuler(q)), q)) << x << " " << y << " " << z;
            }
        }
    }
}

} // namespace
} // namespace zc
