// The bob restarts at (0, 176) on each enabling and swings its y to 120 and back.
#include "game/tools/TweenTip.h"

#include "game/tools/AmbientFixture.h"

namespace zc {
namespace {

using TweenTipTest = test::AmbientFixture;

TEST_F(TweenTipTest, BobsBetweenItsTwoHeightsFromTheStartOfEachEnabling) {
    GameObject& hint = In<TweenTip>(Ambient(), "Hint").GetGameObject(); // the template places it at (40, 40)
    RectTransform& rect = *hint.GetComponent<RectTransform>();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 176));
    Wait(1);
    EXPECT_NEAR(rect.AnchoredPosition().y, 120, 1e-3f);
    Wait(1);
    EXPECT_NEAR(rect.AnchoredPosition().y, 176, 1e-3f);
    Wait(0.5f);
    hint.SetActive(false);
    hint.SetActive(true);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 176));
}

} // namespace
} // namespace zc
