// Posing a rig: keys relative to the setup pose, linear and stepped, slots and the bone hierarchy.
#include "engine/anim/SkeletonPose.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"

namespace zc {
namespace {

// A two-bone arm: the forearm hangs 10 px along the upper arm's x axis.
constexpr const char* ArmRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "upper", "parent": "root", "x": 5, "y": 0, "rotation": 90},
    {"name": "fore", "parent": "upper", "x": 10, "y": 0, "scale": [2, 1]}
  ],
  "slots": [
    {"name": "hand", "bone": "fore", "sprite": "Spine/Arm/hand", "x": 1, "y": 0, "color": "#FF000080"},
    {"name": "glow", "bone": "fore", "sprite": null}
  ],
  "animations": {
    "wave": {
      "duration": 1,
      "bones": {
        "upper": {"rotate": [{"t": 0, "v": 0}, {"t": 1, "v": -90}]},
        "fore": {
          "translate": [{"t": 0, "v": [0, 0], "curve": "stepped"}, {"t": 0.5, "v": [4, 2]}, {"t": 1, "v": [0, 0]}],
          "scale": [{"t": 0, "v": [1, 1]}, {"t": 1, "v": [3, 1]}]
        }
      },
      "slots": {
        "hand": {"color": [{"t": 0, "v": "#FF000080"}, {"t": 1, "v": "#0000FFFF"}]},
        "glow": {"sprite": [{"t": 0, "v": null}, {"t": 0.5, "v": "Spine/Arm/glow"}]}
      }
    }
  }
})";

struct ArmPose : ::testing::Test {
    ArmPose() : rig(ParseSkeleton(ArmRig, "Spine/Arm")) { pose.Reset(rig); }

    void PoseAt(float t) {
        pose.SetToSetupPose();
        pose.Apply(*rig->FindAnimation("wave"), t);
        pose.UpdateWorld();
    }
    glm::vec2 Origin(int bone) const { return glm::vec2(pose.Bones()[bone].world[2]); }

    std::shared_ptr<const SkeletonData> rig;
    SkeletonPose pose;
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(ArmPose, SetupPoseWalksTheHierarchy) {
    // The upper arm turns 90 degrees, so the forearm's 10 px along x point up.
    ExpectNear(Origin(1), {5, 0});
    ExpectNear(Origin(2), {5, 10});
    // The hand sits 1 px along the forearm, whose x is scaled by 2 and points up.
    ExpectNear(glm::vec2(pose.SlotWorld(0)[2]), {5, 12});
    EXPECT_EQ(*pose.Slots()[0].sprite, "Spine/Arm/hand");
    EXPECT_TRUE(pose.Slots()[1].sprite->empty());
}

TEST_F(ArmPose, KeysInterpolateLinearlyOrHoldWhenStepped) {
    struct Case {
        float t;
        float upperRotation;
        glm::vec2 forePosition;
        float foreScaleX;
    };
    const Case cases[] = {
        {0.0f, 90, {10, 0}, 2},     // rotation and scale are relative to the setup pose
        {0.25f, 67.5f, {10, 0}, 3}, // the stepped translate key holds until 0.5
        {0.5f, 45, {14, 2}, 4},     {0.75f, 22.5f, {12, 1}, 5}, // the next key is linear again
        {1.0f, 0, {10, 0}, 6},      {2.0f, 0, {10, 0}, 6},      // past the last key: its value
    };
    for (const Case& c : cases) {
        PoseAt(c.t);
        EXPECT_NEAR(pose.Bones()[1].rotation, c.upperRotation, 1e-4f) << c.t;
        ExpectNear(pose.Bones()[2].position, c.forePosition);
        EXPECT_NEAR(pose.Bones()[2].scale.x, c.foreScaleX, 1e-4f) << c.t;
    }
}

TEST_F(ArmPose, AnimatedHierarchyMovesChildren) {
    PoseAt(1.0f); // upper arm back at 0 degrees: the forearm lies along x
    ExpectNear(Origin(2), {15, 0});
}

TEST_F(ArmPose, SlotSpritesStepAndColoursInterpolate) {
    PoseAt(0.25f);
    EXPECT_TRUE(pose.Slots()[1].sprite->empty());
    EXPECT_NEAR(pose.Slots()[0].color.r, 0.75f, 1e-4f);
    EXPECT_NEAR(pose.Slots()[0].color.b, 0.25f, 1e-4f);
    PoseAt(0.5f);
    EXPECT_EQ(*pose.Slots()[1].sprite, "Spine/Arm/glow");
}

TEST_F(ArmPose, UnkeyedValuesReturnToTheSetupPose) {
    PoseAt(0.75f);
    pose.SetToSetupPose();
    pose.UpdateWorld();
    EXPECT_FLOAT_EQ(pose.Bones()[1].rotation, 90);
    EXPECT_TRUE(pose.Slots()[1].sprite->empty());
    EXPECT_NEAR(pose.Slots()[0].color.a, 128 / 255.0f, 1e-4f);
}

TEST_F(ArmPose, StatePosesFromItsTrackTime) {
    AnimationState state;
    state.SetRig(rig);
    state.SetAnimation(0, "wave", false);
    state.Update(0.5f);
    state.Apply(pose);
    EXPECT_NEAR(pose.Bones()[1].rotation, 45, 1e-4f);
}

} // namespace
} // namespace zc
