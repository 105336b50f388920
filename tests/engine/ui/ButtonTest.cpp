// Button clicks, interactability and the colour tint.
#include "engine/ui/Button.h"

#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

// Checks when a button counts a click and which tint its image shows. SetUp puts one button on the
// lowest layer with a listener that raises clicks; the tests then feed pointer events and run
// frames, since press state and tint are read after a frame.
class ButtonTest : public test::UiScene {
protected:
    void SetUp() override {
        test::UiScene::SetUp();
        GameObject& o = Element("Start", *layer0, {0, 0}, {300, 100});
        button = &o.AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseClickAndTint) {
    Image* image = button->GetComponent<Image>();
    Input::FeedPointerDown(test::At(0, 0));
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    EXPECT_EQ(clicks, 0); // clicks come on release
    Input::FeedPointerUp(test::At(0, 0));
    scene.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint, button->normalColor);
}

TEST_F(ButtonTest, ReleasingElsewhereIsNoClick) {
    // Released 400 above the centre of a button only 100 high, so well outside it.
    Tap(test::At(0, 0), test::At(0, 400));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ButtonTest, NotInteractableIgnoresClicksButStillBlocks) {
    button->interactable = false;
    scene.Frame(1.0f / 60);
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->disabledColor);
    Tap(test::At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    // A count of one after this shows the tap made while disabled was dropped, not held back.
    button->interactable = true;
    Tap(test::At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeReplacedWhileClicking) {
    int others = 0;
    // The first click clears the list while it is being run. The listener added then must wait for
    // the next click: had it run at once, others would end at 2.
    button->AddListener([&] {
        button->RemoveAllListeners();
        button->AddListener([&] { ++others; });
    });
    Tap(test::At(0, 0));
    EXPECT_EQ(clicks, 1);
    Tap(test::At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 1);
}

} // namespace
} // namespace zc
