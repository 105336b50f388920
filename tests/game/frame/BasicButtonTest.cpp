// The panel button: press pulse and click sound on interactable buttons only, click
// handlers, the notification dot, and items that replace the sound.
#include "game/frame/BasicButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/tools/GameSceneFixture.h"

namespace zc {
namespace {

/// An item that silences its presses, as the check-in entries and the cards do.
class SilentItem : public BasicButton {
public:
    // The press still pulses the item; only the sound is swapped out, because the base class plays
    // it through this virtual call.
    void PlayAudioEffect() override {}
};

class BasicButtonTest : public test::GameSceneFixture {
protected:
    BasicButtonTest() {
        Context::Interface();
    } // the audio system and its effect sources exist from the start

    /// A 300 x 120 button on the lower canvas, with a hidden notification dot.
    template <class T = BasicButton> T& MakeButton(bool withButton = true) {
        // FindWithTag is dereferenced unchecked, so the fixture's scene must already hold an
        // object tagged UpCanvas_0.
        GameObject& object = scene.CreateGameObject("Btn", &scene.FindWithTag("UpCanvas_0")->GetTransform());
        object.AddComponent<Image>().GetComponent<RectTransform>()->sizeDelta = {300, 120};
        // The Button and the dot are in place before T is added, so T finds both from its first
        // moment. Passing false leaves the Button out for the tests that cover its absence.
        if (withButton) object.AddComponent<Button>();
        scene.CreateGameObject("RedPoint", &object.GetTransform()).SetActive(false);
        return object.AddComponent<T>();
    }
    // Reads x alone; a pulse that differed in y or z would go unnoticed here.
    float Scale(const Component& c) const { return c.GetGameObject().GetTransform().LocalScale().x; }
};

TEST_F(BasicButtonTest, APressPulsesSoundsAndThenClicks) {
    BasicButton& button = MakeButton();
    std::vector<int> soundsAtClick;
    // The handler records the sound count at the moment of the click, so one vector shows both how
    // often it ran and whether the sound had started by then. The expected {1} means one call,
    // made after the press had begun its sound.
    button.AddListener([&] { soundsAtClick.push_back(PlayingEffects("ButtonClick")); });
    Press(button.GetGameObject());
    EXPECT_EQ(PlayingEffects("ButtonClick"), 1);
    RunFrames(4); // past 0.05 s
    EXPECT_FLOAT_EQ(Scale(button), 1.1f);
    EXPECT_TRUE(soundsAtClick.empty()) << "the click comes on release";
    Release(button.GetGameObject());
    EXPECT_EQ(soundsAtClick, std::vector<int>{1});
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    EXPECT_EQ(PlayingEffects("ButtonClick"), 1) << "one sound per press";
}

TEST_F(BasicButtonTest, ThePulseRunsWhileTimeIsStopped) {
    BasicButton& button = MakeButton();
    // Scaled time stands still at 0, so a pulse driven by it would stay at 1.0. Reaching 1.1 shows
    // that it runs on unscaled time.
    Time::SetTimeScale(0);
    Press(button.GetGameObject());
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(button), 1.1f);
}

TEST_F(BasicButtonTest, ANonInteractableButtonNeitherScalesNorSounds) {
    BasicButton& button = MakeButton();
    button.GetButton()->interactable = false;
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    Tap(button.GetGameObject());
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    EXPECT_EQ(PlayingEffects("ButtonClick"), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(BasicButtonTest, WithoutAButtonNothingHappensAndNothingFails) {
    BasicButton& button = MakeButton(false);
    // Both listener calls must tolerate a missing Button. They have no expectation of their own;
    // getting past them is the check.
    button.AddListener([] {});
    button.RemoveAllListener();
    EXPECT_EQ(button.GetButton(), nullptr);
    Press(button.GetGameObject());
    RunFrames(4);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    EXPECT_EQ(PlayingEffects("ButtonClick"), 0);
}

TEST_F(BasicButtonTest, AButtonAddedLaterIsFoundAndKept) {
    BasicButton& button = MakeButton(false);
    // This lookup comes up empty first, so the next one passes only if a miss is not remembered.
    EXPECT_EQ(button.GetButton(), nullptr);
    Button& added = button.GetGameObject().AddComponent<Button>();
    EXPECT_EQ(button.GetButton(), &added);
    EXPECT_EQ(button.btn.Get(), &added);
}

TEST_F(BasicButtonTest, RemoveAllListenerDropsEveryHandler) {
    BasicButton& button = MakeButton();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    button.AddListener([&] { ++clicks; });
    Tap(button.GetGameObject());
    button.RemoveAllListener();
    Tap(button.GetGameObject());
    // The first tap runs both handlers and the second runs none. A total of 3 would mean that one
    // handler survived the removal.
    EXPECT_EQ(clicks, 2);
}

TEST_F(BasicButtonTest, AnItemThatReplacesTheSoundPressesSilently) {
    SilentItem& item = MakeButton<SilentItem>();
    Press(item.GetGameObject());
    RunFrames(4);
    // The pulse proves that the press arrived, so the missing sound below comes from the override
    // and not from an ignored press.
    EXPECT_FLOAT_EQ(Scale(item), 1.1f);
    EXPECT_EQ(PlayingEffects("ButtonClick"), 0);
}

TEST_F(BasicButtonTest, RedPointShowsAndHidesTheDot) {
    BasicButton& button = MakeButton();
    // The dot is still inactive here, so Find has to reach inactive children.
    GameObject& dot = button.GetTransform().Find("RedPoint")->GetGameObject();
    button.RedPoint(true);
    EXPECT_TRUE(dot.ActiveSelf());
    button.RedPoint(false);
    EXPECT_FALSE(dot.ActiveSelf());
}

} // namespace
} // namespace zc
