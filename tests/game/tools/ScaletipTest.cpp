// The pulse starts from scale 1 whatever the template set, and swings a second each way.
#include "game/tools/Scaletip.h"

#include "game/tools/AmbientFixture.h"

namespace zc {
namespace {

using ScaletipTest = test::AmbientFixture;

TEST_F(ScaletipTest, PulsesFromOneToItsSizeAndBack) {
    Transform& pulse = In<Scaletip>(Ambient(), "Pulse").GetTransform(); // the template scales it by 3
    EXPECT_EQ(pulse.LocalScale(), glm::vec3(1));
    Wait(1);
    EXPECT_NEAR(pulse.LocalScale().x, 2, 1e-3f);
    EXPECT_NEAR(pulse.LocalScale().z, 2, 1e-3f);
    Wait(1);
    EXPECT_NEAR(pulse.LocalScale().y, 1, 1e-3f);
    Wait(1);
    EXPECT_NEAR(pulse.LocalScale().y, 2, 1e-3f) << "for ever";
}

} // namespace
} // namespace zc
