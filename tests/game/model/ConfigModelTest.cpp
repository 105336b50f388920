// The configuration files as shipped, the language lookup, and the report of broken files.
#include "game/model/ConfigModel.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "game/model/DataFixture.h"

namespace zc::test {

using ConfigModelTest = DataFixture;

TEST_F(ConfigModelTest, LanguageFollowsTheStoredIndex) {
    struct Case {
        // None means the key is absent from the store, which must give the same language as a
        // stored 0.
        std::optional<int> stored;
        int langIndex;
        std::optional<std::string> wave;
    };
    const Case cases[] = {
        {std::nullopt, 2, "Wave {0}"}, {0, 2, "Wave {0}"}, {1, 1, "第{0}波"}, {2, 2, "Wave {0}"},
        {3, 3, std::nullopt}, // no language: every label keeps its designer text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langIndex);
        // The container reads the store when Start builds it, so the old one has to go and the new
        // value has to be seeded before that call.
        DataArchitecture::ResetForTests();
        prefs->Clear();
        // Seed bypasses Put, so it leaves no entry in writes and the check after the loop sees
        // only what the game wrote.
        if (c.stored) prefs->Seed("LangIndex", *c.stored);
        ConfigModel& config = Start().GetModel<ConfigModel>();
        EXPECT_EQ(config.LangIndex.Value(), c.langIndex);
        // The text comes back with its {0} unfilled; putting the number in is left to the caller.
        EXPECT_EQ(config.GetLangs(11), c.wave);
    }
    EXPECT_TRUE(prefs->writes.empty()); // nothing writes the language back
}

TEST_F(ConfigModelTest, IdsOutsideTheTableGiveNone) {
    ConfigModel& config = Start().GetModel<ConfigModel>();
    EXPECT_EQ(config.GetLangs(-1), std::nullopt);
    // Valid ids run from 0 to LangCount() - 1, so the count itself is the first one past the end.
    EXPECT_EQ(config.GetLangs(config.LangCount()), std::nullopt);
    EXPECT_TRUE(config.GetLangs(config.LangCount() - 1).has_value());
}

TEST_F(ConfigModelTest, ShippedTablesLoad) {
    ConfigModel& config = Start().GetModel<ConfigModel>();
    // Fatal on purpose, as is the size check below: the lines after them index the table.
    ASSERT_EQ(config.LoadError(), std::nullopt);
    const auto& heroes = config.HeroPropertysData;
    ASSERT_GE(heroes.size(), 4u);
    EXPECT_EQ(heroes[0].UnlockNeedCoin, 0);
    // Each hero is compared with the one before, so the table must be sorted by strictly rising
    // price and damage. Two heroes at the same price would fail.
    for (size_t i = 1; i < heroes.size(); ++i) {
        EXPECT_GT(heroes[i].UnlockNeedCoin, heroes[i - 1].UnlockNeedCoin) << "hero " << i;
        EXPECT_GT(heroes[i].Damage, heroes[i - 1].Damage) << "a dearer hero hits harder";
        EXPECT_GT(heroes[i].exp, 0);
    }
    EXPECT_GT(config.MonsterPropertyData.HpIncreaseBoss, 1);
}

// Every id the code asks for has both texts, and each format has the placeholders its caller fills.
TEST_F(ConfigModelTest, TextsCoverEveryIdTheCodeUses) {
    ConfigModel& config = Start().GetModel<ConfigModel>();
    // Maps a text id to the number of placeholders its caller fills, counted from {0}. Id 12 with
    // 4 needs {0} to {3}; id 9 with 0 must have none.
    std::map<int, int> placeholders = {{2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},
                                       {8, 1},  {9, 0},  {10, 1}, {11, 1}, {12, 4}, {14, 0},
                                       {15, 0}, {16, 0}, {28, 1}, {31, 1}, {41, 1}};
    // A hero's name is itself a text id, shown without arguments, so a hero added to the table is
    // covered without touching the list above.
    for (const HeroProperty& hero : config.HeroPropertysData)
        placeholders[hero.name] = 0;
    for (int language : {ConfigModel::Chinese, ConfigModel::English}) {
        // Changes the language on the running model, so GetLangs has to look at the index on each
        // call.
        config.LangIndex = language;
        for (auto [id, count] : placeholders) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", id " << id);
            // A missing text becomes an empty one, which fails the next check with its language
            // and id instead of throwing.
            std::string text = config.GetLangs(id).value_or("");
            EXPECT_FALSE(text.empty());
            // Checks both directions: for a count of 1, {0} must be there and {1} to {3} must not,
            // since nobody would fill them.
            for (int n = 0; n < 4; ++n)
                EXPECT_EQ(text.find("{" + std::to_string(n) + "}") != std::string::npos, n < count) << text;
        }
    }
}

// Reads the raw file, so it checks the data and not the loader. Each id must equal its position in
// the array, so an entry added or removed in the middle means renumbering all that follow.
TEST_F(ConfigModelTest, TextIdsRunFromZeroInOrder) {
    std::ifstream file(std::string(ZC_TEST_ASSETS_DIR) + "/JsonData/Langs.json");
    nlohmann::json langs = nlohmann::json::parse(file);
    for (size_t i = 0; i < langs.size(); ++i)
        EXPECT_EQ(langs[i]["id"], i);
}

// A scratch assets folder holding the shipped files, one of which a case replaces.
class BrokenConfigTest : public DataFixture {
protected:
    // The base SetUp points the assets at the shipped files, so the scratch root must be set after
    // it. The process id in the folder name keeps test processes running side by side apart.
    void SetUp() override {
        DataFixture::SetUp();
        root = std::filesystem::temp_directory_path() / ("zc_config_" + std::to_string(::getpid()));
        Assets::SetRoot(root.string());
    }
    // Only the folder is removed here; DataFixture::SetUp sets the assets root again for the next
    // test that uses it.
    void TearDown() override {
        std::filesystem::remove_all(root);
        DataFixture::TearDown();
    }
    void CopyShippedFiles() {
        std::filesystem::create_directories(root / "JsonData");
        // Overwriting undoes the damage of the previous case, and a file it removed is copied
        // back, so each case starts with exactly one fault.
        for (const char* name : {"HeroProperty", "MonsterProperty", "Langs"})
            std::filesystem::copy_file(Shipped() / (std::string(name) + ".json"), File(name),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Built from the compile-time path, because the assets root now points at the scratch folder.
    static std::filesystem::path Shipped() { return std::filesystem::path(ZC_TEST_ASSETS_DIR) / "JsonData"; }
    std::filesystem::path File(const std::string& name) const { return root / "JsonData" / (name + ".json"); }

    std::filesystem::path root;
};

TEST_F(BrokenConfigTest, ReportsTheFileAndTheFault) {
    const nlohmann::json hero = {
        {"name", 61},         {"exp", 50},           {"Hp", 100},      {"HpIncrease", 12},
        {"Damage", 10},       {"DamageIncrease", 2}, {"CrtChance", 5}, {"CrtDamageBonus", 50},
        {"UnlockNeedCoin", 0}};
    // Builds a table of two good heroes and a bad one. With the fault in the last, the message
    // must name element 2, which shows that the loader checks past the first element and reports
    // the right index.
    auto heroes = [&](const char* member, nlohmann::json value) {
        nlohmann::json bad = hero;
        // A null value stands for a member that is left out, as in heroes("exp", nullptr).
        if (value.is_null())
            bad.erase(member);
        else
            bad[member] = value;
        return nlohmann::json::array({hero, hero, bad}).dump();
    };
    struct Case {
        const char* file;
        std::string text; // empty: the file is removed
        const char* error;
    };
    // The range cases pick values that a careless conversion would turn into plausible ones.
    // 4294967296 is 2^32 and becomes 0 when cut to 32 bits; -2147483649 is one below the smallest
    // 32-bit integer and wraps to 2147483647; UINT64_MAX read as signed is -1. -1e300 is a valid
    // double but lies beyond the range of a float.
    const Case cases[] = {
        {"HeroProperty", "", "JsonData/HeroProperty.json: file not found"},
        {"HeroProperty", "[{\"name\": 61,", "JsonData/HeroProperty.json: is not valid JSON"},
        {"HeroProperty", "{}", "JsonData/HeroProperty.json: must be an array"},
        {"HeroProperty", "[]", "JsonData/HeroProperty.json: must hold at least one element"},
        {"HeroProperty", "[1]", "JsonData/HeroProperty.json: element 0 must be an object"},
        {"HeroProperty", heroes("Hp", "lots"),
         "JsonData/HeroProperty.json: member 'Hp' of element 2 must be a number"},
        {"HeroProperty", heroes("exp", nullptr),
         "JsonData/HeroProperty.json: member 'exp' of element 2 is missing"},
        {"HeroProperty", heroes("name", 6.5),
         "JsonData/HeroProperty.json: member 'name' of element 2 must be a whole number"},
        {"HeroProperty", heroes("UnlockNeedCoin", int64_t(4294967296)),
         "JsonData/HeroProperty.json: member 'UnlockNeedCoin' of element 2 is out of range"},
        {"HeroProperty", heroes("UnlockNeedCoin", int64_t(-2147483649)),
         "JsonData/HeroProperty.json: member 'UnlockNeedCoin' of element 2 is out of range"},
        {"HeroProperty", heroes("UnlockNeedCoin", UINT64_MAX),
         "JsonData/HeroProperty.json: member 'UnlockNeedCoin' of element 2 is out of range"},
        {"HeroProperty", heroes("Hp", -1e300),
         "JsonData/HeroProperty.json: member 'Hp' of element 2 is out of range"},
        {"MonsterProperty", "[1, 2]", "JsonData/MonsterProperty.json: must be an object"},
        {"MonsterProperty", R"({"Hp": 50})", "JsonData/MonsterProperty.json: member 'HpIncrease' is missing"},
        {"Langs", R"([{"id": 0, "langC": {"China": "开始"}}])",
         "JsonData/Langs.json: member 'langC.Engle' of element 0 is missing"},
        {"Langs", R"([{"id": 0, "langC": {"China": "开始", "Engle": "Start"}}, {"id": 1, "langC": 5}])",
         "JsonData/Langs.json: member 'langC' of element 1 must be an object"},
        {"Langs", R"([{"id": 0, "langC": {"China": 1, "Engle": "Start"}}])",
         "JsonData/Langs.json: member 'langC.China' of element 0 must be a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The order matters: drop the old container, restore all files, spoil one, and only then
        // let Start load them.
        DataArchitecture::ResetForTests();
        CopyShippedFiles();
        if (c.text.empty())
            std::filesystem::remove(File(c.file));
        else
            std::ofstream(File(c.file), std::ios::trunc) << c.text;
        ConfigModel& config = Start().GetModel<ConfigModel>();
        // If a fault goes unreported, the comparison shows "none" against the expected message.
        EXPECT_EQ(config.LoadError().value_or("none"), c.error);
        // The hero stats stay usable: the shipped first hero, or zeros without a hero table.
        EXPECT_EQ(System<PlayerSystem>().Hp(), config.HeroPropertysData.empty() ? 0.0f : 100.0f);
    }
}

TEST_F(ConfigModelTest, DumpShowsLanguageAndTableSizes) {
    nlohmann::json dump = Start().GetModel<ConfigModel>().Dump();
    EXPECT_EQ(dump["LangIndex"], 2);
    // The dump gives the number of heroes, not their data. The count is exact here, so a fifth
    // hero needs a change in this line, although ShippedTablesLoad accepts four or more.
    EXPECT_EQ(dump["HeroPropertysData"], 4);
    EXPECT_TRUE(dump["LoadError"].is_null());
}

} // namespace zc::test
