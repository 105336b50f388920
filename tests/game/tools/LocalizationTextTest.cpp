// Localized labels in the real context: the start language, language changes reaching hidden
// labels, and the designer's text kept where there is no text.
#include "game/tools/LocalizationText.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/Assets.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"
#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"

namespace zc {
namespace {

class LocalizationTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        Prefs::Install(nullptr);
        for (const char* tag : {"UpCanvas_0", "UpCanvas_1", "InstantiateObj"})
            scene.CreateGameObject(tag).SetTag(tag);
        Context::ResetForTests();
    }
    void TearDown() override {
        Context::ResetForTests();
        Prefs::Install(nullptr);
    }

    /// A label with a designer text and a LocalizationText, built the way a template is: the fields
    /// are set before the object is activated (which runs Awake). A hidden one is never activated.
    Text& Label(int languageId, bool active = true) {
        GameObject& object = scene.CreateGameObject("Label" + std::to_string(languageId));
        object.SetActive(false);
        Text& text = object.AddComponent<Text>();
        text.SetText("designer text");
        object.AddComponent<LocalizationText>().LanguageID = languageId;
        object.SetActive(active);
        return text;
    }
    ConfigModel& Config() { return Context::Interface().GetModel<ConfigModel>(); }

    Scene scene;
};

TEST_F(LocalizationTextTest, StartsInEnglishOnAnEmptyStore) {
    Text& wave = Label(11);
    EXPECT_EQ(wave.text, "Wave {0}");
}

TEST_F(LocalizationTextTest, StoredChineseStartsInChinese) {
    Prefs::Current().SetInt("LangIndex", 1);
    Text& wave = Label(11);
    EXPECT_EQ(wave.text, "第{0}波");
}

TEST_F(LocalizationTextTest, LanguageChangeRefreshesHiddenLabelsToo) {
    Text& shown = Label(18);
    Text& hidden = Label(42, false);
    EXPECT_EQ(shown.text, "Start");
    EXPECT_EQ(hidden.text, "designer text");
    Config().LangIndex = 1;
    EXPECT_EQ(shown.text, "开始");
    EXPECT_EQ(hidden.text, "关闭");

    shown.SetText("changed");
    Config().LangIndex = 1; // the same language: nothing is refreshed
    EXPECT_EQ(shown.text, "changed");
}

TEST_F(LocalizationTextTest, NoTextKeepsTheDesignerText) {
    Text& outside = Label(100000);
    EXPECT_EQ(outside.text, "designer text");
    Text& wave = Label(11);
    Config().LangIndex = 3; // no language
    EXPECT_EQ(wave.text, "Wave {0}");
}

// A template names the component and its text id; the label shows the text once built.
TEST_F(LocalizationTextTest, TemplateBindsTheTextId) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("zc_localized_" + std::to_string(::getpid()));
    fs::create_directories(root / "Prefab");
    fs::copy(fs::path(ZC_TEST_ASSETS_DIR) / "JsonData", root / "JsonData",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(root / "Prefab" / "Title.json") << R"({"name": "Title", "components": [
        {"type": "Text", "text": "Daily check-in"}, {"type": "LocalizationText", "LanguageID": 31}]})";
    Assets::SetRoot(root.string());
    TemplateLoader::ClearCache();
    RegisterRenderComponents();
    RegisterUiComponents();
    LocalizationText::Reflect();
    Prefs::Current().SetInt("LangIndex", 1);

    GameObject* title = Instantiate("Prefab/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text, "第{0}天");

    TemplateLoader::ClearCache();
    fs::remove_all(root);
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
}

} // namespace
} // namespace zc
