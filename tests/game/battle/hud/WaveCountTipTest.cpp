// The wave banner panel: slides in with the wave number, back out, and closes itself.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/WaveCountTip.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

class WaveCountTipTest : public HeroSideFixture {};

TEST_F(WaveCountTipTest, ShowsTheWaveThenClosesItselfAfterTwoSeconds) {
    UISystem& ui = Context::Interface().GetSystem<UISystem>();
    Fight().NowWave = 4;
    ui.PushMe("WaveCountTip", 0);
    auto* tip = dynamic_cast<WaveCountTip*>(ui.Top());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->WaveText.Get()->text, "Wave 4");
    RectTransform& banner = *tip->targetImage.Get();
    float hidden = banner.AnchoredPosition().y;
    EXPECT_FLOAT_EQ(hidden, tip->targetImagePos.y + banner.Size().y);

    Frames(50); // in for one second
    EXPECT_NEAR(banner.AnchoredPosition().y, tip->targetImagePos.y, 1e-3f);
    Time::SetTimeScale(0); // a card choice on top holds it
    Frames(100);
    EXPECT_EQ(ui.Top(), tip);
    Time::SetTimeScale(1);
    Frames(52);
    EXPECT_NEAR(banner.AnchoredPosition().y, hidden, 1e-3f);
    EXPECT_TRUE(ui.StackNames().empty());
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());
}

} // namespace zc::test
