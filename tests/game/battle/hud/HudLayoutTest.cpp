// The battle HUD on the real level and the real in-battle panel, on phones and wide windows:
// it stands in the playfield column, nothing in it overlaps, the ammunition count keeps clear
// of the pause button with room for four digits, and the health bar's number and lag.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/HurtBar.h"
#include "tests/game/battle/HeroSideFixture.h"

namespace zc::test {

class HudLayoutTest : public HeroSideFixture {
protected:
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        HeroSideFixture::TearDown();
    }
    void StartHud() {
        LoadLevel(1);
        Frames(1);
    }
    UiRect Rect(const char* path) { return In<RectTransform>(path).ScreenRect(); }
    static bool Overlap(const UiRect& a, const UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(HudLayoutTest, StandsInTheColumnAndOverlapsNothingOnEveryShape) {
    StartHud();
    GameObject* layer = scene->Find("UpCanvas_0");
    ASSERT_NE(layer, nullptr);
    GameObject* setting = Instantiate("Prefab/UI/GamingSetting", &layer->GetTransform());
    ASSERT_NE(setting, nullptr);
    RectTransform& pause =
        *setting->GetTransform().Find("Open")->GetGameObject().GetComponent<RectTransform>();
    Fight().BulletCount = 9999;
    Fight().AddAtkSpeed = 112.5f; // the widest bonus line the cards can make
    Fight().AddCrtDamage = 112.5f;
    const glm::ivec2 screens[] = {{1080, 1920}, {412, 915}, {720, 1280}, {1600, 900}, {2560, 1080}};
    const char* parts[] = {"Player/HUD/Column/HpBar",       "Player/HUD/Column/Ammo",
                           "Player/HUD/Column/Buffs/Speed", "Player/HUD/Column/Buffs/Attack",
                           "Player/HUD/Column/Buffs/Crit",  "Player/HUD/Column/Buffs/CritDamage"};
    for (glm::ivec2 size : screens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetSize(size.x, size.y);
        Frames(1);
        UiRect column = Rect("Player/HUD/Column");
        float playWidth = std::min<float>(size.x, size.y * 9.0f / 16.0f);
        EXPECT_NEAR(column.Size().x, playWidth, 1);
        EXPECT_NEAR(column.Center().x, size.x * 0.5f, 1);
        for (size_t i = 0; i < std::size(parts); ++i) {
            UiRect part = Rect(parts[i]);
            EXPECT_GE(part.min.x, column.min.x) << parts[i];
            EXPECT_LE(part.max.x, column.max.x) << parts[i];
            EXPECT_FALSE(Overlap(part, pause.ScreenRect())) << parts[i];
            for (size_t j = i + 1; j < std::size(parts); ++j)
                EXPECT_FALSE(Overlap(part, Rect(parts[j]))) << parts[i] << " / " << parts[j];
        }
        Text& count = In<Text>("Player/HUD/Column/Ammo/Count");
        EXPECT_EQ(count.text, "9999");
        EXPECT_LE(count.PreferredSize().x,
                  In<RectTransform>("Player/HUD/Column/Ammo/Count").LocalRect().Size().x);
    }
}

TEST_F(HudLayoutTest, HealthBarShowsTheNumberAndLagsBehindAHit) {
    StartHud();
    ASSERT_FLOAT_EQ(Player().Hp(), 100); // the first hero at level 1
    HurtBar& bar = In<HurtBar>("Player/HUD/Column/HpBar");
    Text& number = In<Text>("Player/HUD/Column/HpBar/Value");
    const Slider& slider = In<Slider>("Player/HUD/Column/HpBar");
    Frames(1);
    EXPECT_EQ(number.text, "100/100");
    Fight().Hp = 74.96f; // the model keeps it exact; the bar writes one decimal at most
    Frames(1);
    EXPECT_EQ(number.text, "75/100");
    EXPECT_FLOAT_EQ(bar.LagFraction(), 1); // held where the health was
    Frames(static_cast<int>(HurtBar::HoldSeconds / FrameTime) + 2);
    EXPECT_LT(bar.LagFraction(), 1); // draining
    EXPECT_GT(bar.LagFraction(), slider.NormalizedValue());
    Frames(100);
    EXPECT_FLOAT_EQ(bar.LagFraction(), slider.NormalizedValue()); // down to the health
    Fight().Hp = 90.5f;                                           // a heal fills the lag at once
    Frames(1);
    EXPECT_FLOAT_EQ(bar.LagFraction(), slider.NormalizedValue());
    EXPECT_EQ(number.text, "90.5/100");
}

} // namespace zc::test
