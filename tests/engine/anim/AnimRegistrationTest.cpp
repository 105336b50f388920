// The animation components built from templates: fields and references bound by
// name, the Animator's states and triggers read and checked, rig paths checked.
#include "engine/anim/AnimRegistration.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Template.h"

namespace zc {
namespace {

namespace fs = std::filesystem;

// A head as a level template holds it: the logic on the root, the rig on "Sprite".
constexpr const char* HeadTemplate = R"({
  "name": "Head",
  "components": [
    { "type": "Animator", "skeleton": "@Sprite", "defaultState": "crawl",
      "states": [ { "name": "crawl", "loop": true },
                  { "name": "atk", "animation": "atk", "loop": false, "next": "crawl" },
                  { "name": "die", "animation": "die" } ],
      "triggers": [ { "name": "pp", "from": ["crawl"], "to": "atk" },
                    { "name": "die", "from": ["*"], "to": "die" } ] } ],
  "children": [
    { "name": "Sprite", "components": [
      { "type": "SkeletonAnimation", "skeleton": "Spine/Head", "startAnimation": "crawl", "loop": true,
        "sortingOrder": 3, "color": "#FFFFFF80" } ] } ]
})";

/// An asset root of its own for the test templates, sharing the project's rigs and atlases.
struct AnimTemplates : test::AnimScene {
    // The component types are registered before any test instantiates a template that names them.
    // The process id in the folder name keeps test processes running at the same time apart.
    AnimTemplates() {
        RegisterAnimComponents();
        root = fs::temp_directory_path() / ("zc_anim_templates_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left; an existing link
        // would make the linking below throw.
        fs::remove_all(root);
        fs::create_directories(root / "Prefab/Test");
        // Only Prefab is private to the test. Rigs and atlases are reached through links, so the
        // templates can name real ones such as Spine/Head.
        for (const char* folder : {"Spine", "Atlas"})
            fs::create_directory_symlink(fs::path(ZC_TEST_ASSETS_DIR) / folder, root / folder);
        Assets::SetRoot(root.string());
        TemplateLoader::ClearCache();
    }
    ~AnimTemplates() override {
        // The shared root is put back before the folder goes, so Assets never points at a deleted
        // one. remove_all deletes the links themselves and leaves the project folders behind them
        // alone.
        Assets::SetRoot(ZC_TEST_ASSETS_DIR);
        TemplateLoader::ClearCache();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it. Writing the same name again replaces the file.
        std::ofstream(root / "Prefab/Test" / (name + ".json")) << text;
    }
    /// The head template with one piece of text replaced.
    static std::string HeadWith(const std::string& from, const std::string& to) {
        std::string text = HeadTemplate;
        // Only the first match is replaced, and the piece must match the template's spacing
        // exactly: if it isn't found, replace throws std::out_of_range.
        text.replace(text.find(from), from.size(), to);
        return text;
    }

    fs::path root;
};

TEST_F(AnimTemplates, HeadTemplateBindsEveryFieldAndPlays) {
    Write("Head", HeadTemplate);
    test::LogCapture log;
    GameObject* head = Instantiate("Prefab/Test/Head");
    ASSERT_NE(head, nullptr) << (log.lines.empty() ? "" : log.lines[0]);
    auto* animator = head->GetComponent<Animator>();
    auto* rig = head->GetTransform().Find("Sprite")->GetGameObject().GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(animator && rig);
    // "@Sprite" is bound to the child object itself, not to the SkeletonAnimation on it.
    EXPECT_EQ(animator->skeleton.Get(), &rig->GetGameObject());
    EXPECT_EQ(animator->states[0].animation, "crawl"); // defaults to the state's name
    EXPECT_EQ(animator->triggers[1].from, std::vector<std::string>{"*"});
    EXPECT_EQ(rig->sortingOrder, 3);
    // The last two digits of #FFFFFF80 are the alpha: 0x80 is 128, about 0.502 of 255.
    EXPECT_NEAR(rig->color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(rig->State().GetCurrent(0)->Name(), "crawl"); // the start animation, from Awake

    // "pp" leads to atk only from crawl, the default state. One frame runs before the trigger is
    // set and one after it, before the rig is expected to play atk.
    Frames(1, 0.125f);
    animator->SetTrigger("pp");
    Frames(1, 0.125f);
    EXPECT_EQ(rig->State().GetCurrent(0)->Name(), "atk");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnimTemplates, BadStatesAndTriggersNameTheirFault) {
    // Each case pairs a template with a piece of the message it must cause. All but the last alter
    // one spot of the head template, so the rest of it stays valid and the altered spot is the
    // only fault.
    const std::pair<std::string, std::string> cases[] = {
        {HeadWith(R"({ "name": "crawl", "loop": true })", R"({ "name": "crawl", "lop": true })"),
         "unknown key 'lop'"},
        {HeadWith(R"({ "name": "crawl", "loop": true })", R"({ "loop": true })"), "needs a 'name'"},
        {HeadWith(R"({ "name": "crawl", "loop": true })", R"({ "name": "crawl", "loop": 1 })"),
         "'loop' expects true or false"},
        {HeadWith(R"("to": "atk")", R"("to": 3)"), "'to' expects a text"},
        {HeadWith(R"("from": ["crawl"], )", ""), "needs a 'name', a 'from' list and a 'to'"},
        {R"({"name": "X", "components": [{"type": "Animator", "states": 4}]})",
         "field 'states' expects an array"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [text, fault] = cases[i];
        // A name of its own for each case, Bad0 to Bad5, so no case can be answered with a
        // template loaded for an earlier one.
        const std::string name = "Bad" + std::to_string(i);
        Write(name, text);
        // Created inside the loop so that the first line belongs to this case alone.
        test::LogCapture log;
        EXPECT_EQ(Instantiate("Prefab/Test/" + name), nullptr) << fault;
        // Stops the test here when nothing was logged, since the next check reads the first line.
        ASSERT_FALSE(log.lines.empty()) << fault;
        EXPECT_NE(log.lines[0].find(fault), std::string::npos) << log.lines[0];
    }
}

TEST_F(AnimTemplates, ContentCheckNamesAMissingRig) {
    // The replaced text is the rig path on the "Sprite" child; the Animator's "@Sprite" reference
    // still resolves, which leaves one problem to report.
    Write("Lost", HeadWith("Spine/Head", "Spine/Nobody"));
    std::vector<std::string> problems = ValidateTemplate("Prefab/Test/Lost");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("names no rig 'Spine/Nobody'"), std::string::npos) << problems[0];
    Write("Head", HeadTemplate);
    // The unaltered template passes the same check, so the problem above comes from the changed
    // path and not from the test's folder or its links.
    EXPECT_TRUE(ValidateTemplate("Prefab/Test/Head").empty());
}

} // namespace
} // namespace zc
