// The balance command: its argument parsing, its summary, and a tiny grid played on the real level 0.
#include "apps/sim/SimBalance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/frame/Context.h"

namespace zc {
namespace {

// Checks the balance command from its parts to the whole: lists and options are parsed strictly,
// battle rows are gathered into cells and survive a trip through CSV, and a small run writes its
// table and chart. The parsing and summary tests start no game. The last test hands RunBalance a
// command line as main would, then reads the files it left.
TEST(SimBalance, ParsesListsAndRangesStrictly) {
    struct Case {
        const char* text;
        std::vector<int> want; // empty: an error
    };
    const Case cases[] = {
        {"0-19", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"1,5,10", {1, 5, 10}},
        {"0-2,7", {0, 1, 2, 7}},
        {"19", {19}},
        {"", {}},
        {"20", {}},
        {"3-1", {}},
        {"1,,2", {}},
        {"1,1", {}},
        {"0-2,1", {}},
        {"a", {}},
        {"1-", {}},
        {"-1", {}},
        {"1-2-3", {}},
        {"2,", {}},
        {" 1", {}},
        {"1.5", {}},
        {"0x3", {}},
        {"99999999999", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        // Both bounds are inclusive: 0-19 yields twenty numbers, while 20 is refused. A repeated
        // number is refused even when a range supplies it, as in 0-2,1.
        std::optional<std::vector<int>> got = ParseIntList(c.text, 0, 19, error);
        // An empty want marks text that must be refused, and a refusal must also give a reason.
        if (c.want.empty()) {
            EXPECT_FALSE(got) << c.text;
            EXPECT_FALSE(error.empty()) << c.text;
        } else {
            ASSERT_TRUE(got) << c.text << ": " << error;
            EXPECT_EQ(*got, c.want) << c.text;
        }
    }
}

TEST(SimBalance, ParsesItsOptionsAndPassesTheRestOn) {
    BalanceDef def;
    std::string error;
    ASSERT_TRUE(ParseBalanceArgs({"--levels", "2-4", "--hero-levels", "1,10", "--seeds", "5", "--jobs", "3",
                                  "--out", "dir", "--assets", "here"},
                                 def, error))
        << error;
    EXPECT_EQ(def.levels, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(def.heroLevels, (std::vector<int>{1, 10}));
    EXPECT_EQ(def.seeds, 5);
    EXPECT_EQ(def.jobs, 3);
    EXPECT_EQ(def.out, "dir");
    // An option that is not the balance command's own is kept together with its value, in the
    // order given.
    EXPECT_EQ(def.passOn, (std::vector<std::string>{"--assets", "here"}));

    BalanceDef defaults;
    ASSERT_TRUE(ParseBalanceArgs({}, defaults, error));
    // Without arguments the grid covers twenty levels, as many as 0-19 names.
    EXPECT_EQ(defaults.levels.size(), 20u);

    // Values out of range, such as 0 seeds, 65 jobs or level 20, are refused just like text that
    // is no number, a missing value or an empty one.
    const std::vector<std::vector<std::string>> bad = {
        {"--seeds", "0"},       {"--seeds", "x"},       {"--seeds"},   {"--jobs", "65"},
        {"--levels", "20"},     {"--hero-levels", "0"}, {"--out", ""}, {"--jobs", "2", "--shard", "2"},
        {"--time-limit", "-5"}, {"--hero", "1x"},
    };
    for (const auto& args : bad) {
        // A fresh definition for each row keeps values stored before a refusal out of the next
        // one.
        BalanceDef def2;
        EXPECT_FALSE(ParseBalanceArgs(args, def2, error)) << args[0];
    }
}

TEST(SimBalance, SummaryCountsWinsAndAveragesSeconds) {
    std::vector<BalanceRow> rows = {
        {.level = 0, .heroLevel = 1, .seed = 1, .result = "win", .seconds = 10},
        {.level = 0, .heroLevel = 1, .seed = 2, .result = "defeat", .seconds = 30},
        {.level = 0, .heroLevel = 5, .seed = 1, .result = "timeout", .seconds = 60},
        {.level = 3, .heroLevel = 1, .seed = 1, .result = "win", .seconds = 40},
    };
    std::vector<BalanceCell> cells = SummariseBalance(rows);
    // Rows with the same level and hero level share a cell: seeds 1 and 2 of the first pair merge,
    // so four rows give three cells.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].battles, 2);
    EXPECT_FLOAT_EQ(cells[0].WinRate(), 0.5f);
    // The mean is (10 + 30) / 2; the lost battle counts as much as the won one.
    EXPECT_FLOAT_EQ(cells[0].meanSeconds, 20.0f);
    EXPECT_FLOAT_EQ(cells[1].WinRate(), 0.0f); // a timeout is no win
    EXPECT_EQ(cells[2].level, 3);

    std::vector<BalanceRow> back;
    ASSERT_TRUE(ReadBalanceCsv(BalanceCsv(rows), back));
    ASSERT_EQ(back.size(), rows.size());
    EXPECT_EQ(back[1].result, "defeat");
    EXPECT_FLOAT_EQ(back[2].seconds, 60.0f);
    // The data line fits its header here, so the refusal comes from the header lacking the
    // expected columns.
    EXPECT_FALSE(ReadBalanceCsv("level,seed\n0,1\n", back));
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SimBalance, TinyGridWritesCsvAndChart) {
    std::filesystem::path out = std::filesystem::path(testing::TempDir()) / "balance-tiny";
    // Files left by an earlier run would satisfy the reads below even if this run wrote nothing.
    std::filesystem::remove_all(out);
    std::vector<std::string> args = {"zindlecrawl-sim", "balance",
                                     "--levels",        "0",
                                     "--hero-levels",   "1,5",
                                     "--seeds",         "1",
                                     "--time-limit",    "3",
                                     "--out",           out.string(),
                                     "--assets",        ZC_TEST_ASSETS_DIR};
    // The pointers lead into the strings of args, so args must not change until RunBalance has
    // returned.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    ASSERT_EQ(RunBalance(static_cast<int>(argv.size()), argv.data()), 0);
    Context::ResetForTests();

    std::string csv = ReadText(out / "balance.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "level,hero_level,seed,result,seconds,waves,enemies,progress,shots,cards,coins");
    std::vector<BalanceRow> rows;
    ASSERT_TRUE(ReadBalanceCsv(csv, rows));
    // One level, two hero levels and one seed make two battles, with hero level 1 first.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].heroLevel, 5);
    // Three seconds are too short to win or lose level 0.
    EXPECT_EQ(rows[0].result, "timeout");
    EXPECT_NEAR(rows[0].seconds, 3.0f, 0.5f); // played up to the time limit

    std::string svg = ReadText(out / "balance.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">level 5<"), std::string::npos); // the legend names each hero level
}

} // namespace
} // namespace zc
