// The spin follows scaled time: 50 degrees a second, none while time is stopped.
#include "game/tools/RotateSelf.h"

#include "game/tools/AmbientFixture.h"

namespace zc {
namespace {

using RotateSelfTest = test::AmbientFixture;

TEST_F(RotateSelfTest, TurnsFiftyDegreesPerSecondOfGameTime) {
    Transform& spinner = In<RotateSelf>(Ambient(), "Spinner").GetTransform();
    Wait(1);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 50, 0.01f);
    Time::SetTimeScale(0);
    Wait(1);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 50, 0.01f);
}

} // namespace
} // namespace zc
