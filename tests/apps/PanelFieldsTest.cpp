// The panel field listing against the real templates and the running main menu.
#include "apps/common/PanelFields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StartedApp.h"

namespace zc {
namespace {

using PanelFieldsTest = StartedApp;

// Every path listed for the main menu is an object of the open menu on its canvas, and listing
// builds nothing that stays in the scene.
TEST_F(PanelFieldsTest, TheMenuPathsAreTheObjectsOfTheOpenMenu) {
    app.Frame(1.0f / 60.0f);
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(PanelFieldLines(app.GetScene(), "MainMenu", lines, error)) << error;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MainMenu.StartGameBtn  MainMenu/Start"), lines.end());
    for (const std::string& line : lines) {
        std::string path = line.substr(line.find("  ") + 2);
        if (path == "(none)" || path == "(empty)") continue;
        EXPECT_NE(app.GetScene().Find("UpCanvas_0/" + path), nullptr) << line;
    }
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(app.GetScene().Find("PanelFields"), nullptr);
}

TEST_F(PanelFieldsTest, EveryPanelIsListedAndAnUnknownOneIsNamedWithTheChoices) {
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(PanelFieldLines(app.GetScene(), "", lines, error)) << error;
    for (const char* expected :
         {"Characters.CharacterToggles[2]  Characters/Panel/Window/Row/Hero2",
          "Checkin.CheckButton  Checkin/Panel/Sign", "Win.StartBtn  Win/Panel/StartBtn"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;

    lines.clear();
    EXPECT_FALSE(PanelFieldLines(app.GetScene(), "Menu", lines, error));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(error.rfind("no panel 'Menu' (the panels: Card, ", 0), 0u) << error;
}

} // namespace
} // namespace zc
