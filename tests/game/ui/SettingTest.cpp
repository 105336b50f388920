// The settings panel: switches read back from the volumes, and the language buttons and keys
// that rebuild only the hidden panels and keep the choice for the next start.
#include "game/ui/Setting.h"

#include "game/ui/Checkin.h"
#include "game/ui/Shop.h"
#include "tests/game/ui/MetaScene.h"

namespace zc::test {
namespace {

class SettingTest : public MetaScene {
protected:
    // The frame between down and up lets the scene see the key pressed; the one after the release
    // lets a later Press count as a new one.
    void Press(Key key) {
        Input::FeedKeyDown(key);
        Frames(1);
        Input::FeedKeyUp(key);
        Frames(1);
    }
};

TEST_F(SettingTest, SwitchesShowTheVolumesAtOpening) {
    Launch();
    Sound().ControlSeVolume(0);
    Setting& panel = Open<Setting>("Setting", 1);
    EXPECT_TRUE(panel.BgmTog.Get()->IsOn());
    EXPECT_FALSE(panel.SeTog.Get()->IsOn());
    panel.BgmTog.Get()->SetIsOn(false);
    Frames(30, 1.0f / 30); // the music fades over a second
    EXPECT_EQ(Sound().GetBgmVolume(), 0);
}

TEST_F(SettingTest, MusicStillFadingShowsOffAndFadesOut) {
    Launch();
    Setting& panel = Open<Setting>("Setting", 1);
    Click(panel.CloseBtn);
    Sound().ControlBgmVolume(0);
    Frames(5);
    Sound().ControlBgmVolume(1);
    Frames(5); // now strictly between 0 and 1, on the way up
    const float fading = Sound().GetBgmVolume();
    // Both bounds are checked first, because a fade that had already ended would leave nothing to
    // test.
    ASSERT_GT(fading, 0);
    ASSERT_LT(fading, 1);
    Ui().PushMe("Setting", 1);
    EXPECT_FALSE(panel.BgmTog.Get()->IsOn());
    // 70 frames are about 1.17 s, enough for a whole one-second fade; the music ends at 0 although
    // the last order before opening was 1.
    Frames(70);
    EXPECT_EQ(Sound().GetBgmVolume(), 0);
}

TEST_F(SettingTest, LanguageButtonsSwitchForTheLaunchOnly) {
    Launch();
    auto& setting = Open<Setting>("Setting", 1);
    EXPECT_FALSE(setting.EnglishBtn.Get()->GetButton()->interactable); // the current one shows chosen
    Click(setting.ChineseBtn);
    EXPECT_EQ(Ctx().GetModel<ConfigModel>().LangIndex.Value(), ConfigModel::Chinese);
    EXPECT_FALSE(setting.ChineseBtn.Get()->GetButton()->interactable);
    EXPECT_TRUE(setting.EnglishBtn.Get()->GetButton()->interactable);

    EXPECT_EQ(prefs->GetInt("LangIndex", 0), 0); // nothing writes the language back
    Context::ResetForTests();                    // so the next start is in English again
    EXPECT_EQ(Ctx().GetModel<ConfigModel>().LangIndex.Value(), ConfigModel::English);
}

TEST_F(SettingTest, LanguageKeyRebuildsOnlyHiddenPanels) {
    Launch();
    Ui().PushMe("Checkin", 1);
    Ui().PopMe();
    Ui().PushMe("Shop", 0);
    Ui().PopMe();
    Frames(10);
    BaseUI* menu = Ui().Find("MainMenu");
    BaseUI* bar = Ui().Find("TopMessage");
    // A ComponentRef reads as null once its panel is destroyed, so it can be asked after the
    // rebuild. The plain pointers above are only compared.
    ComponentRef<BaseUI> oldCheckin(Ui().Find("Checkin"));
    Open<Setting>("Setting", 1);

    Press(Key::E);
    EXPECT_EQ(Ctx().GetModel<ConfigModel>().LangIndex.Value(), ConfigModel::English);
    EXPECT_EQ(Ui().Find("Checkin"), nullptr);
    EXPECT_EQ(Ui().Find("Shop"), nullptr);
    EXPECT_EQ(oldCheckin.Get(), nullptr);
    EXPECT_EQ(Ui().Find("MainMenu"), menu);
    EXPECT_EQ(Ui().Find("TopMessage"), bar);

    // Setting is popped first, then Checkin is built anew and takes the language now in force. It
    // is popped again before Q, since a panel that is open would not be rebuilt.
    Ui().PopMe();
    auto& checkin = Open<Checkin>("Checkin", 1);
    EXPECT_EQ(checkin.reward_items[0].Get()->Text_Day.Get()->text, "Day 1");
    Ui().PopMe();
    Open<Setting>("Setting", 1);
    Press(Key::Q);
    Ui().PopMe();
    auto& rebuilt = Open<Checkin>("Checkin", 1);
    EXPECT_EQ(rebuilt.reward_items[0].Get()->Text_Day.Get()->text, "第1天");
}

} // namespace
} // namespace zc::test
