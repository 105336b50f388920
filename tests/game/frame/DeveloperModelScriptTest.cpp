// The developer panel: shown from its first frame, toggled by backquote, and each of
// its six buttons edits stored progress when clicked through the real debug UI.
#include "game/frame/DeveloperModelScript.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "game/model/GameModel.h"
#include "game/tools/GameSceneFixture.h"

namespace zc {
namespace {

class DeveloperModelScriptTest : public test::GameSceneFixture {
protected:
    DeveloperModelScriptTest() {
        previousPrefs_ = Prefs::Install(std::make_unique<MemoryPrefs>());
        panel = &scene.CreateGameObject("Developer").AddComponent<DeveloperModelScript>();
    }
    ~DeveloperModelScriptTest() override { Prefs::Install(std::move(previousPrefs_)); }

    /// Clicks the button of this row (0 to 5): 200 units wide, 50 high, below 200 units of space.
    void ClickRow(int row) {
        glm::vec2 at{100, 1920 - (225 + 50.0f * row)};
        Input::FeedPointerDown(at);
        scene.Frame(1.0f / 60);
        Input::FeedPointerUp(at);
        scene.Frame(1.0f / 60);
    }
    void PressBackQuote() {
        Input::FeedKeyDown(Key::BackQuote);
        scene.Frame(1.0f / 60);
        Input::FeedKeyUp(Key::BackQuote);
        scene.Frame(1.0f / 60);
    }

    DeveloperModelScript* panel = nullptr;
    IPrefs& Stored() { return Prefs::Current(); }

private:
    std::unique_ptr<IPrefs> previousPrefs_;
};

TEST_F(DeveloperModelScriptTest, ShownFromTheFirstFrameAndToggledByBackQuote) {
    EXPECT_FALSE(panel->DeveloperModelState());
    RunFrames(1);
    EXPECT_TRUE(panel->DeveloperModelState());
    PressBackQuote();
    EXPECT_FALSE(panel->DeveloperModelState());
    PressBackQuote();
    EXPECT_TRUE(panel->DeveloperModelState());
}

TEST_F(DeveloperModelScriptTest, EachButtonWritesItsStoredValues) {
    struct Case {
        int row;
        const char* key;
        int number;       // for integer keys
        const char* text; // for text keys (null: an integer key)
    };
    const Case cases[] = {
        {0, "LastSignDay", 0, ""},        {0, "ConsecutiveDays", 0, nullptr}, {1, "WeaponLevel", 0, ""},
        {2, "StaminaBar", 9999, nullptr}, {3, "Coin", 9999999, nullptr},
    };
    RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.text)
            Stored().SetString(c.key, "2026-12-21 08:00:00");
        else
            Stored().SetInt(c.key, 5);
        ClickRow(c.row);
        if (c.text)
            EXPECT_EQ(Stored().GetString(c.key, "unset"), c.text);
        else
            EXPECT_EQ(Stored().GetInt(c.key, -1), c.number);
    }
}

TEST_F(DeveloperModelScriptTest, TheSixthButtonTogglesClickDamage) {
    RunFrames(1);
    EXPECT_FALSE(DeveloperModelScript::bodyClick());
    ClickRow(5);
    EXPECT_TRUE(DeveloperModelScript::bodyClick());
    ClickRow(5);
    EXPECT_FALSE(DeveloperModelScript::bodyClick());
}

TEST_F(DeveloperModelScriptTest, UnlockAllSetsPassLevelToNineThroughTheModel) {
    GameModel& model = Context::Interface().GetModel<GameModel>();
    model.PassLevel = 12;
    RunFrames(1);
    ClickRow(4);
    EXPECT_EQ(model.PassLevel.Value(), 9);
    EXPECT_EQ(model.NowLevelIndex.Value(), 9);
    EXPECT_EQ(Stored().GetInt("PassLevel", -1), 9);
}

// The stored edits reach the model at the next launch, unless the game writes the key first.
TEST_F(DeveloperModelScriptTest, StoredEditsTakeEffectAtTheNextLaunch) {
    GameModel* model = &Context::Interface().GetModel<GameModel>();
    model->ConsecutiveDays = 4;
    model->LastSignDay = "2026-12-22 09:00:00";
    RunFrames(1);
    ClickRow(0);
    ClickRow(2);
    EXPECT_EQ(model->ConsecutiveDays.Value(), 4) << "the running model keeps its values";
    model->StaminaBar = model->StaminaBar.Value() - 5; // spending stamina writes the model's own value
    int spent = model->StaminaBar.Value();
    Context::ResetForTests(); // a relaunch
    model = &Context::Interface().GetModel<GameModel>();
    EXPECT_FALSE(model->HasSignedToday.Value());
    EXPECT_EQ(model->ConsecutiveDays.Value(), 0);
    EXPECT_EQ(model->StaminaBar.Value(), spent);
}

TEST_F(DeveloperModelScriptTest, AHiddenPanelActsOnNothing) {
    RunFrames(1);
    PressBackQuote();
    ClickRow(2);
    EXPECT_EQ(Stored().GetInt("StaminaBar", -1), -1);
}

} // namespace
} // namespace zc
