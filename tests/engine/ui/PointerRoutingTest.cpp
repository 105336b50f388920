// Which UI object takes the pointer: topmost canvas, last sibling, children over
// parents, blocking panels, raycast targets only.
#include "engine/ui/PointerHandler.h"

#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

// Builds small UI trees, sends presses and releases through them, and compares what each element
// received. A handler appends one letter per event to its log, so a full tap reads "duc": down,
// then up, then click. Logs are not cleared between taps, so later expectations include earlier
// events. One test asks the raycast directly instead of tapping.
class Recorder : public Component, public IPointerHandler {
public:
    std::string log;
    void OnPointerDown(const PointerEventData&) override { log += "d"; }
    void OnPointerUp(const PointerEventData&) override { log += "u"; }
    void OnPointerClick(const PointerEventData&) override { log += "c"; }
};

class PointerRouting : public test::UiScene {
protected:
    Recorder& Clickable(const char* name, GameObject& parent, glm::vec2 position,
                        glm::vec2 size = {200, 200}) {
        return Element(name, parent, position, size).AddComponent<Recorder>();
    }
};

// The layer1 element is made first, so a rule that favoured the newest object would fail the first
// tap. The order -1 then puts layer1 beneath layer0 at run time.
TEST_F(PointerRouting, TopmostCanvasFirstWhateverTheCreationOrder) {
    Recorder& high = Clickable("High", *layer1, {0, 0});
    Recorder& low = Clickable("Low", *layer0, {0, 0});
    Tap(test::At(0, 0));
    EXPECT_EQ(high.log, "duc");
    EXPECT_EQ(low.log, "");
    layer1->GetComponent<Canvas>()->sortingOrder = -1;
    Tap(test::At(0, 0));
    EXPECT_EQ(low.log, "duc");
}

TEST_F(PointerRouting, LastSiblingFirstAndChildrenOverParents) {
    Recorder& first = Clickable("First", *layer0, {0, 0});
    Recorder& second = Clickable("Second", *layer0, {50, 0});
    // First spans x -100..100 and Second -50..150, so 25 lies in both.
    Tap(test::At(25, 0)); // both overlap here
    EXPECT_EQ(second.log, "duc");
    EXPECT_EQ(first.log, "");
    first.GetTransform().SetAsLastSibling();
    Tap(test::At(25, 0));
    EXPECT_EQ(first.log, "duc");
    Recorder& child = Clickable("Child", first.GetGameObject(), {0, 0}, {50, 50});
    Tap(test::At(0, 0));
    EXPECT_EQ(child.log, "duc");
    // Still the earlier "duc": an event the child handles does not reach its parent's handler too.
    EXPECT_EQ(first.log, "duc");
}

TEST_F(PointerRouting, AFullScreenPanelBlocksWhatLiesUnder) {
    Recorder& under = Clickable("Under", *layer0, {0, 0});
    // The panel has an Image but no handler, so it swallows the tap instead of passing it to the
    // element beneath.
    GameObject& panel = Element("Panel", *layer0, {0, 0}, {0, 0});
    panel.GetComponent<RectTransform>()->Stretch();
    Tap(test::At(0, 0));
    EXPECT_EQ(under.log, "");
    panel.GetComponent<Image>()->raycastTarget = false;
    Tap(test::At(0, 0));
    EXPECT_EQ(under.log, "duc");
    panel.GetComponent<Image>()->raycastTarget = true;
    panel.SetActive(false);
    Tap(test::At(0, 0));
    EXPECT_EQ(under.log, "ducduc");
}

TEST_F(PointerRouting, AHitOnALabelGoesToTheHandlerAbove) {
    Recorder& button = Clickable("Button", *layer0, {0, 0});
    Element("Label", button.GetGameObject(), {0, 0}, {100, 40}); // a raycast target without handlers
    Tap(test::At(0, 0));
    EXPECT_EQ(button.log, "duc");
}

TEST_F(PointerRouting, AClickNeedsTheReleaseOnThePressedObject) {
    Recorder& a = Clickable("A", *layer0, {-300, 0});
    Recorder& b = Clickable("B", *layer0, {300, 0});
    Tap(test::At(-300, 0), test::At(300, 0));
    // The release goes to the pressed object even when the pointer is elsewhere, but without a
    // click.
    EXPECT_EQ(a.log, "du");
    EXPECT_EQ(b.log, "");
    Tap(test::At(0, 500), test::At(300, 0)); // pressed on nothing
    EXPECT_EQ(b.log, "");
    // Fed directly because Tap runs a frame between press and release; both must survive being
    // queued in one frame.
    Input::FeedPointerDown(test::At(300, 0));
    Input::FeedPointerUp(test::At(300, 0)); // press and release within one frame
    scene.Frame(1.0f / 60);
    EXPECT_EQ(b.log, "duc");
}

TEST_F(PointerRouting, HitsFollowScaleAndTheScreenSize) {
    Recorder& r = Clickable("R", *layer0, {0, 0}, {100, 100});
    // Scale 2 turns the half width of 50 into 100, so 90 hits and 110 misses. On the half-size
    // screen that edge is 50 pixels from the centre at 270. No frame runs here, so the raycast
    // must use the current scale and screen size.
    r.GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(ui->Raycast(test::At(90, 0)), &r.GetGameObject());
    EXPECT_EQ(ui->Raycast(test::At(110, 0)), nullptr);
    Screen::SetSize(540, 960);
    EXPECT_EQ(ui->Raycast({270 + 45, 480}), &r.GetGameObject());
    EXPECT_EQ(ui->Raycast({270 + 55, 480}), nullptr);
}

} // namespace
} // namespace zc
