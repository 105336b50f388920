// Toggle events only on change, the checkmark, groups, and the slider's fill.
#include "engine/ui/Toggle.h"

#include "engine/ui/Slider.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

// Drives toggles by direct calls and by taps, with listeners writing the toggle's name and "+" or
// "-" to one shared log. Because all toggles of a test share that log, it shows the order of
// events between them as well as their number. The slider test stands apart: it uses a bare scene
// and reads the fill's anchors right after each value is set.
class ToggleTest : public test::UiScene {
protected:
    Toggle& MakeToggle(const char* name, glm::vec2 position) {
        GameObject& o = Element(name, *layer0, position, {100, 100});
        Toggle& t = o.AddComponent<Toggle>();
        GameObject& mark = Element("Checkmark", o, {0, 0}, {50, 50});
        // Keeps the mark out of raycasts, so a tap at the centre lands on the toggle's own image.
        mark.GetComponent<Image>()->raycastTarget = false;
        t.graphic = mark.GetComponent<Image>();
        // The listener keeps the name pointer, not a copy of the text, so the name must outlive
        // the toggle; string literals do.
        t.AddListener([this, name](bool on) { log += std::string(name) + (on ? "+" : "-"); });
        return t;
    }
    std::string log;
};

TEST_F(ToggleTest, RaisesOnlyOnChange) {
    Toggle& t = MakeToggle("A", {0, 0});
    t.SetIsOn(false);
    EXPECT_EQ(log, "");
    t.SetIsOn(true);
    t.SetIsOn(true);
    EXPECT_EQ(log, "A+");
    EXPECT_TRUE(t.graphic->Enabled());
    // The silent setter skips the listeners but must still update the state and the checkmark.
    t.SetIsOnWithoutNotify(false);
    EXPECT_EQ(log, "A+");
    EXPECT_FALSE(t.IsOn());
    EXPECT_FALSE(t.graphic->Enabled());
    Tap(test::At(0, 0));
    EXPECT_EQ(log, "A+A+");
    Tap(test::At(0, 0));
    EXPECT_EQ(log, "A+A+A-");
}

TEST_F(ToggleTest, TheOnLookShowsAndHidesWithItsPieces) {
    Toggle& t = MakeToggle("A", {0, 0});
    // The knob is a child of the checkmark with an Image of its own, so switching only the graphic
    // would leave it showing.
    GameObject& knob = Element("Knob", t.graphic->GetGameObject(), {10, 0}, {20, 20});
    for (bool on : {true, false, true, false}) {
        t.SetIsOn(on);
        EXPECT_EQ(t.graphic->Enabled(), on);
        EXPECT_EQ(knob.GetComponent<Image>()->Enabled(), on); // off shows one knob, not two
    }
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    GameObject& holder = scene.CreateGameObject("Group", &layer0->GetTransform());
    ToggleGroup& group = holder.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", {-200, 0});
    Toggle& b = MakeToggle("B", {200, 0});
    a.SetGroup(&group);
    b.SetGroup(&group);
    a.SetIsOn(true);
    // Drops the "A+" from the setup so that the log holds only what the taps cause.
    log.clear();
    Tap(test::At(200, 0));
    EXPECT_EQ(log, "A-B+"); // the group turns the others off before the new one reports
    EXPECT_EQ(group.FirstActiveToggle(), &b);
    Tap(test::At(200, 0)); // the only one on stays on
    EXPECT_EQ(log, "A-B+");
    group.allowSwitchOff = true;
    Tap(test::At(200, 0));
    EXPECT_EQ(log, "A-B+B-");
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Slider, FillFollowsTheClampedValue) {
    test::UseFixtureAssets();
    Scene scene;
    GameObject& root = scene.CreateGameObject("Slider");
    Slider& slider = root.AddComponent<Slider>();
    GameObject& fill = scene.CreateGameObject("Fill", &root.GetTransform());
    slider.fillRect = &fill.AddComponent<RectTransform>();
    // The range is set before any value, since values are clamped to it: 12.5 gives (12.5 - 10) /
    // 10 = 0.25, while 25 ends at 1 and -3 at 0. The fill grows by its right anchor alone; the
    // left one stays at 0.
    slider.minValue = 10;
    slider.maxValue = 20;
    struct Case {
        float value, normalized;
    };
    for (Case c : {Case{15, 0.5f}, Case{10, 0}, Case{25, 1}, Case{-3, 0}, Case{12.5f, 0.25f}}) {
        slider.SetValue(c.value);
        EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized) << c.value;
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, c.normalized);
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMin.x, 0);
    }
}

} // namespace
} // namespace zc
