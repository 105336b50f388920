// The services' components load from templates with their fields bound.
#include "game/tools/ServicesComponents.h"

#include "game/frame/BasicButton.h"
#include "game/tools/AmbientFixture.h"
#include "game/tools/MoveSelf.h"
#include "game/tools/Scaletip.h"
#include "game/tools/Sky.h"

namespace zc {
namespace {

using ServicesComponentsTest = test::AmbientFixture;

TEST_F(ServicesComponentsTest, TemplatesBindEveryField) {
    // Runs before the prefab is built, so a fault in the template itself is reported here and not
    // only through a failed lookup below.
    EXPECT_TRUE(ValidateTemplate("Prefab/Test/Ambient").empty());
    GameObject& root = Ambient();
    Sky& sky = In<Sky>(root, "SkyArea");
    EXPECT_EQ(sky.Cloud, "Prefab/Test/Cloud");
    // The reference must point at the component inside this very instance, so addresses are
    // compared. Cloud above differs: it stays a path in text form.
    EXPECT_EQ(sky.sky.Get(),
              root.GetTransform().Find("SkyArea")->GetGameObject().GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(sky.indTime, 2);
    MoveSelf& glider = In<MoveSelf>(root, "Glider");
    EXPECT_EQ(glider.leftTop.Get(), &root.GetTransform().Find("Left")->GetGameObject());
    EXPECT_FLOAT_EQ(glider.speed, 3);
    EXPECT_FLOAT_EQ(In<Scaletip>(root, "Pulse").scaleSize, 2);
    BasicButton& button = In<BasicButton>(root, "Button");
    // The bound button sits on the same object as the BasicButton that refers to it.
    EXPECT_EQ(button.btn.Get(), root.GetTransform().Find("Button")->GetGameObject().GetComponent<Button>());
}

} // namespace
} // namespace zc
