// The glide: to the left marker in 2 s, then between the markers for ever; a second
// enabling adds a second pair of tweens.
#include "game/tools/MoveSelf.h"

#include "game/tools/AmbientFixture.h"

namespace zc {
namespace {

using MoveSelfTest = test::AmbientFixture;

TEST_F(MoveSelfTest, ApproachesTheLeftMarkerThenSweepsBackAndForth) {
    GameObject& root = Ambient();
    Transform& glider = In<MoveSelf>(root, "Glider").GetTransform();
    float left = root.GetTransform().Find("Left")->Position().x;
    float right = root.GetTransform().Find("Right")->Position().x;
    Wait(1);
    EXPECT_NEAR(glider.Position().x, left / 2, 1); // linear: halfway after half the time
    Wait(1);
    EXPECT_NEAR(glider.Position().x, left, 1);
    Wait(3); // speed 3: one sweep
    EXPECT_NEAR(glider.Position().x, right, 1);
    Wait(3);
    EXPECT_NEAR(glider.Position().x, left, 1);
}

TEST_F(MoveSelfTest, EachEnablingStartsAnotherPairOfTweens) {
    GameObject& root = Ambient();
    GameObject& glider = In<MoveSelf>(root, "Glider").GetGameObject();
    Wait(2.5f);
    size_t before = scene.Tweens().ActiveCount();
    glider.SetActive(false);
    glider.SetActive(true);
    Wait(2.5f);
    EXPECT_EQ(scene.Tweens().ActiveCount(), before + 1) << "the first sweep goes on beside the second";
}

TEST_F(MoveSelfTest, WithoutMarkersItStaysPut) {
    GameObject& object = scene.CreateGameObject("Glider");
    object.GetTransform().SetPosition({5, 0, 0});
    object.AddComponent<MoveSelf>();
    Wait(3);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 5);
}

} // namespace
} // namespace zc
