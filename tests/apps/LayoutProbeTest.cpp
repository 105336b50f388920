// The layout check on the running game: a template with known faults is reported, a marked
// overlap and turned labels that only their bounding boxes would cross are not, and the
// elements carry the rectangles the pointer hits.
#include "apps/common/LayoutProbe.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "apps/common/GameApp.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasSystem.h"
#include "game/frame/Context.h"

namespace zc {
namespace {

class LayoutProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Context::ResetForTests();
        Prefs::Install(std::make_unique<MemoryPrefs>());
        AppOptions options;
        options.windowWidth = 412;
        options.windowHeight = 915;
        std::string error;
        ASSERT_TRUE(app.Start(options, true, error)) << error;
        app.Frame(1.0f / 60); // the main menu and the top bar
    }
    void TearDown() override {
        app.Shutdown();
        Context::ResetForTests();
        Prefs::Install(nullptr);
    }

    /// Builds the fixture over the main menu, then lets the UI lay it out.
    void ShowFaults() {
        Assets::SetRoot(ZC_TEST_SOURCE_DIR "/tests/apps/fixtures");
        GameObject* canvas = app.GetScene().FindWithTag("UpCanvas_1");
        ASSERT_NE(canvas, nullptr);
        GameObject* faults = Instantiate("Prefab/UI/LayoutFaults", &canvas->GetTransform());
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        ASSERT_NE(faults, nullptr);
        for (int i = 0; i < 3; ++i)
            app.Frame(1.0f / 60);
    }

    GameApp app;
};

bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

TEST_F(LayoutProbeTest, ReportsOverflowBrokenWordsAndCoveredButtonsButNotMarkedOverlaps) {
    ShowFaults();
    std::vector<std::string> problems = LayoutProblems(ProbeLayout());
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    EXPECT_TRUE(Mentions(problems, "UpCanvas_1/LayoutFaults/Buy: covered by UpCanvas_1/LayoutFaults/Sticker"))
        << all;
    EXPECT_TRUE(Mentions(
        problems, "UpCanvas_1/LayoutFaults/Note: text \"Much too long for this box\" runs out of its box"))
        << all;
    EXPECT_TRUE(Mentions(problems, "UpCanvas_1/LayoutFaults/Dial: text \"Unbreakable\" breaks inside a word"))
        << all;
    EXPECT_FALSE(Mentions(problems, "LayoutFaults/Use")) << all;
    EXPECT_FALSE(Mentions(problems, "Tilted")) << all;   // turned side by side: their boxes meet, they do not
    EXPECT_FALSE(Mentions(problems, "MainMenu")) << all; // under the dim: out of reach, not judged
}

TEST_F(LayoutProbeTest, ElementsCarryTheRectThePointerHits) {
    ShowFaults();
    std::vector<LayoutElement> elements = ProbeLayout();
    auto buy = std::find_if(elements.begin(), elements.end(),
                            [](const LayoutElement& e) { return e.path == "UpCanvas_1/LayoutFaults/Buy"; });
    ASSERT_NE(buy, elements.end());
    EXPECT_EQ(buy->kind, "Button");
    // The window's origin is top-left, the pointer's bottom-left.
    glm::vec2 centre = buy->rect.Center();
    GameObject* hit = app.GetScene().GetSystem<CanvasSystem>()->Raycast({centre.x - 20, 915 - centre.y});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Buy");
    nlohmann::ordered_json json = LayoutJson(elements);
    auto label = std::find_if(json.begin(), json.end(),
                              [](const auto& j) { return j["path"] == "UpCanvas_1/LayoutFaults/Note"; });
    ASSERT_NE(label, json.end());
    EXPECT_EQ((*label)["kind"], "Text");
    EXPECT_EQ((*label)["text"], "Much too long for this box");
    EXPECT_EQ((*label)["fits"], false);
    EXPECT_EQ((*label)["rect"].size(), 4u);
}

} // namespace
} // namespace zc
