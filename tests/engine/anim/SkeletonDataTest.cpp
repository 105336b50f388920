// Reading rigs: every real rig of the game, and bad data reported with a usable empty rig.
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/render/Sprite.h"

namespace zc {
namespace {

using test::LogCapture;

TEST(SkeletonData, LoadsEveryRigOfTheGame) {
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    // Rigs kept from earlier tests would come back without being parsed again, and so without
    // their warnings.
    SkeletonLibrary::Get().Reset();
    std::vector<std::string> files = Assets::ListFolder("Spine");
    // With no files the loop below would check nothing and the test would pass.
    ASSERT_FALSE(files.empty()) << "no rigs under assets/Spine";
    for (const std::string& file : files) {
        if (!file.ends_with(".json")) continue;
        const std::string path = file.substr(0, file.size() - 5);
        // A new capture for each file, so that a logged line is blamed on the path being loaded.
        // The front() in the message below is only evaluated when the check fails, that is, when
        // there is a line.
        LogCapture log;
        auto rig = SkeletonLibrary::Get().Load(path);
        EXPECT_TRUE(log.lines.empty()) << path << ": " << log.lines.front();
        EXPECT_FALSE(rig->bones.empty()) << path;
        EXPECT_FALSE(rig->slots.empty()) << path;
        EXPECT_FALSE(rig->animations.empty()) << path;
        for (const AnimationData& animation : rig->animations)
            EXPECT_GT(animation.duration, 0) << path;
    }
}

// A rig names sprites in two places, the slots' own sprite and the keys of the sprite timelines
// that swap it during an animation. Both are looked up, since a sprite used only in a key would
// otherwise go unnoticed until that animation plays.
TEST(SkeletonData, EverySpriteARigNamesIsInTheAtlases) {
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    SpriteLibrary::Get().Reset();
    auto expectSprite = [](const std::string& rig, const std::string& sprite) {
        // An empty name is allowed and is not looked up.
        if (!sprite.empty()) {
            EXPECT_NE(SpriteLibrary::Get().Find(sprite), nullptr) << rig << ": " << sprite;
        }
    };
    for (const std::string& file : Assets::ListFolder("Spine")) {
        // Cuts the extension, as Load takes "Spine/Head" for the file Spine/Head.json.
        auto rig = SkeletonLibrary::Get().Load(file.substr(0, file.rfind('.')));
        for (const SlotData& slot : rig->slots)
            expectSprite(rig->path, slot.sprite);
        for (const AnimationData& animation : rig->animations) {
            for (const SlotTimelines& timelines : animation.slots) {
                for (const auto& key : timelines.sprite)
                    expectSprite(rig->path, key.value);
            }
        }
    }
}

TEST(SkeletonData, GameRigsHaveTheAnimationsTheBattleNames) {
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    // These are the least each rig must have. Further animations in a rig do not fail the test.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Spine/Head", {"crawl", "atk", "die"}},
        {"Spine/Boss1", {"move", "atk", "died"}},
        {"Spine/Heroes", {"player1", "player1hit", "player4", "player4hit"}},
        {"Spine/Weapon1", {"idle", "atk"}},
    };
    for (const auto& [path, names] : expected) {
        auto rig = SkeletonLibrary::Get().Load(path);
        for (const std::string& name : names)
            EXPECT_NE(rig->FindAnimation(name), nullptr) << path << " " << name;
    }
}

TEST(SkeletonData, LibraryParsesEachPathOnce) {
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    SkeletonLibrary::Get().Reset();
    auto first = SkeletonLibrary::Get().Load("Spine/Head");
    // Compares the returned pointers and not the contents, so a second parse with an equal result
    // would still fail.
    EXPECT_EQ(first, SkeletonLibrary::Get().Load("Spine/Head"));
}

TEST(SkeletonData, FirstRigOfAFolderBringsItsNeighbours) {
    // A monster's rig must not be read from disk when the first one of its kind spawns mid-battle.
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    SkeletonLibrary::Get().Reset();
    SkeletonLibrary::Get().Load("Spine/Head");
    // Nothing can be read under this root, so Boss1 can only come from what loading Head has
    // already brought in.
    Assets::SetRoot("/nonexistent-asset-root");
    LogCapture log;
    auto boss = SkeletonLibrary::Get().Load("Spine/Boss1");
    // The root is shared by all tests in the process, so it is put back before the checks.
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    EXPECT_TRUE(log.lines.empty());
    // A rig that cannot be loaded also comes back as an object, only an empty one, so the bones
    // have to be checked as well.
    EXPECT_FALSE(boss->bones.empty());
}

TEST(SkeletonData, MissingRigIsReportedOnceAndEmpty) {
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    SkeletonLibrary::Get().Reset();
    LogCapture log;
    auto rig = SkeletonLibrary::Get().Load("Spine/NoSuchRig");
    // The failure is remembered too: two loads of the missing path may log one line between them.
    SkeletonLibrary::Get().Load("Spine/NoSuchRig");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Spine/NoSuchRig"), std::string::npos);
    EXPECT_TRUE(rig->bones.empty());
}

// Each case pairs a text with a fragment its log message must contain. In the parent case "b" does
// exist, but only after "a" names it, so a bone must be listed after its parent.
TEST(SkeletonData, BadDataGivesAnEmptyRigAndNamesTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [)", "not valid JSON"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"slots": []})", "bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "unknown parent 'b'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone 'x'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "bad colour"},
        {R"({"bones": [{"name": "a", "scale": 2}]})", "pair of numbers"},
        {R"({"bones": [{"name": 7}]})", "type"},
        {R"({"ppu": 0, "bones": []})", "ppu"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"t": 0}]}}}}})",
         "'v'"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": -1}}})", "negative duration"},
    };
    for (const auto& [json, fault] : cases) {
        LogCapture log;
        auto rig = ParseSkeleton(json, "Spine/Broken");
        // Exactly one line for each text. The assert also guards the indexing below, and leaves
        // the whole test at the first case that breaks it.
        ASSERT_EQ(log.lines.size(), 1u) << json;
        EXPECT_NE(log.lines[0].find("Spine/Broken"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(fault), std::string::npos) << log.lines[0];
        // One fault empties the whole rig. In the "bad colour" case bone "a" is valid, yet it must
        // not survive, so callers never get a half-read rig.
        EXPECT_TRUE(rig->bones.empty() && rig->slots.empty() && rig->animations.empty()) << json;
    }
}

// Milder than a slot on an unknown bone, which empties the whole rig: here only the timeline of
// "ghost" is dropped, and animation "x" keeps the one of "a".
TEST(SkeletonData, TimelineOfAnUnknownBoneIsSkippedWithAWarning) {
    LogCapture log;
    auto rig = ParseSkeleton(R"({"bones": [{"name": "a"}], "animations": {"x": {"duration": 1,
        "bones": {"ghost": {"rotate": [{"t": 0, "v": 1}]}, "a": {"rotate": [{"t": 0, "v": 2}]}}}}})",
                             "Spine/Partial");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("ghost"), std::string::npos);
    ASSERT_NE(rig->FindAnimation("x"), nullptr);
    EXPECT_EQ(rig->FindAnimation("x")->bones.size(), 1u);
}

// No duration is given, so it comes from the latest key of any kind: the rotation ends at 0.7 and
// the events at 0.9, which makes 0.9. Both lists are written out of order, so taking the last one
// written would give 0.2 or 0.1 instead.
TEST(SkeletonData, DurationDefaultsToTheLastKeyAndKeysAreSorted) {
    auto rig = ParseSkeleton(R"({"bones": [{"name": "a"}], "animations": {"x": {
        "bones": {"a": {"rotate": [{"t": 0.7, "v": 1}, {"t": 0.2, "v": 2}]}},
        "events": [{"t": 0.9, "name": "late"}, {"t": 0.1, "name": "early"}]}}})",
                             "Spine/Defaults");
    const AnimationData* x = rig->FindAnimation("x");
    ASSERT_NE(x, nullptr);
    EXPECT_FLOAT_EQ(x->duration, 0.9f);
    // Written second, but first once sorted by time.
    EXPECT_FLOAT_EQ(x->bones[0].rotate[0].t, 0.2f);
    EXPECT_EQ(x->events[0].name, "early");
}

} // namespace
} // namespace zc
