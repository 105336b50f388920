// UI labels: layout follows the text and stays the same size in canvas units at any screen size.
#include "engine/ui/Text.h"

#include "engine/ui/UiTestSupport.h"

namespace zc {
namespace {

using TextTest = test::UiScene;

TEST_F(TextTest, LayoutFollowsTheTextAndTheScreen) {
    GameObject& o = scene.CreateGameObject("Label", &layer0->GetTransform());
    Text& label = o.AddComponent<Text>();
    o.GetComponent<RectTransform>()->sizeDelta = {1000, 100};
    label.fontSize = 40;
    label.text = "12";
    glm::vec2 two = label.PreferredSize();
    label.text = "1234";
    glm::vec2 four = label.PreferredSize();
    EXPECT_NEAR(four.x, two.x * 2, 2);
    EXPECT_NEAR(four.y, two.y, 1e-3f);
    label.text = "<size=200%>1234</size>";
    EXPECT_NEAR(label.PreferredSize().x, four.x * 2, 4);
    label.richText = false; // the tags are shown as text
    EXPECT_GT(label.PreferredSize().x, four.x * 2);
    label.richText = true;
    label.text = "1234";
    Screen::SetSize(540, 960); // rasterised at half the pixels, the same size on the canvas
    EXPECT_NEAR(label.PreferredSize().x, four.x, four.x * 0.05f);
}

} // namespace
} // namespace zc
