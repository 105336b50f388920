// The immediate-mode debug UI: layout, a click true in one pass only, drawing.
#include "engine/ui/DebugUI.h"

#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

class Panel : public Component {
public:
    std::vector<std::string> clicked;
    int passes = 0;
    void OnGUI() override {
        ++passes;
        DebugUI::BeginArea(0, 0, 200, 1920);
        DebugUI::BeginVertical();
        DebugUI::Space(200);
        for (const char* label : {"one", "two", "three"}) {
            if (DebugUI::Button(label, 200, 50)) clicked.emplace_back(label);
        }
        DebugUI::EndVertical();
        DebugUI::EndArea();
    }
};

using DebugUITest = test::UiScene;

TEST_F(DebugUITest, ButtonsStackBelowTheSpaceAndClickOnce) {
    Panel& panel = scene.CreateGameObject("Dev").AddComponent<Panel>();
    // "two" spans y 250..300 from the top: screen y 1670..1620.
    Tap({100, 1920 - 275});
    EXPECT_EQ(panel.clicked, std::vector<std::string>{"two"});
    EXPECT_GE(panel.passes, 2);
    Tap({100, 1920 - 225}, {100, 1920 - 325}); // pressed on one, released on three
    EXPECT_EQ(panel.clicked.size(), 1u);
    Screen::SetSize(540, 960); // half the canvas scale, but rows keep 44 pixels: 0.88 a unit
    Tap({50, 960 - 286});      // "three": 300..350 units, 264..308 pixels from the top
    EXPECT_EQ(panel.clicked.back(), "three");
    Screen::SetSize(412, 915);
    Tap({50, 915 - 198}); // "one": 200..250 units, 176..220 pixels
    EXPECT_EQ(panel.clicked.back(), "one");
}

TEST_F(DebugUITest, DrawPassEmitsQuads) {
    scene.CreateGameObject("Dev").AddComponent<Panel>();
    scene.Frame(1.0f / 60);
    EXPECT_GE(renderer->Batch().QuadCount(), 3u + 9u); // three faces and their labels
}

} // namespace
} // namespace zc
