// The file store: round trips, crash leftovers, damaged files and injected save failures.
#include "engine/platform/FilePrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"
#include "tests/engine/platform/FaultInjector.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zc {
namespace {

namespace fs = std::filesystem;
using Values = SaveFile::Values;

// Exercises the file store against real files in a fresh temporary folder. The fixture owns that
// folder, the captured log and a hand-moved clock; its stores share all three, so a test can save
// through one store, then check the disk through a second one that has no injected faults. Two
// value sets that differ in every key stand for the old and the new generation, which lets a test
// tell exactly which one was loaded. Tests plant files or arm a FaultInjector before the step they
// examine, and must move the clock on before a failed save is tried again.
const Values OldValues = {
    {"Coin", 120}, {"LastSignDay", std::string("2026-12-21 00:00:00")}, {"PassLevel", 3}};
const Values NewValues = {
    {"Coin", 250}, {"LastSignDay", std::string("2026-12-22 00:00:00")}, {"StaminaBar", 25}};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A document with a correct checksum around any "values" member, to reach the type checks.
std::string WithChecksum(const nlohmann::json& values) {
    // The checksum is taken while the document holds only version and values, and is added
    // afterwards, so it does not cover itself.
    nlohmann::json doc = {{"version", 1}, {"values", values}};
    // Eight hex digits and the terminating null.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(SaveFile::Checksum(doc.dump())));
    doc["checksum"] = hex;
    return doc.dump();
}

class FilePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
        // writable string, and afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "zc-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = folder_ = pattern;
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is gone.
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            log_.push_back({level, std::string(line)});
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink_);
        // Removes root_, not folder_: a test may have moved folder_ deeper, and the levels between
        // would be left behind.
        fs::remove_all(root_);
    }

    fs::path File(const std::string& name) const { return folder_ / name; }

    std::unique_ptr<FilePrefs> Open(std::shared_ptr<IFileOps> ops = nullptr, size_t chunkSize = 64 * 1024) {
        // The clock lambda reads now_ at each call, so Later() also moves the time of stores that
        // are already open.
        return std::make_unique<FilePrefs>(FilePrefsDef{
            .folder = folder_.string(), .fileOps = std::move(ops), .chunkSize = chunkSize, .clock = [this] {
                return now_;
            }});
    }
    /// Moves the store's clock past the longest wait before a retry.
    void Later() { now_ += FilePrefs::LastRetryDelay; }

    static void Assign(IPrefs& prefs, const Values& values) {
        // Without the Clear, keys missing from the new set would survive: NewValues put over
        // OldValues would keep PassLevel.
        prefs.Clear();
        for (const auto& [key, value] : values)
            prefs.Put(key, value);
    }

    // Saves two generations so that prefs.json holds `current` and prefs.json.bak holds `previous`.
    void Seed(const Values& previous, const Values& current) {
        // One store makes both saves, and the second moves the first one's file to the backup
        // name. The values must differ, since a flush without changes writes nothing and would
        // leave no backup.
        auto prefs = Open();
        Assign(*prefs, previous);
        ASSERT_TRUE(prefs->Flush());
        Assign(*prefs, current);
        ASSERT_TRUE(prefs->Flush());
    }

    // A new store with no injector sees only what is on disk, never another store's pending
    // changes. Opening is not read-only, though: damaged files found on the way are set aside.
    Values Reload() { return Open()->Values(); }

    int LogCount(LogLevel level) const {
        int count = 0;
        for (const auto& entry : log_)
            count += entry.first == level;
        return count;
    }

    double now_ = 0;  // the stores' clock, in seconds
    fs::path root_;   // removed at the end
    fs::path folder_; // the store's folder, below root_
    Log::Sink previousSink_;
    std::vector<std::pair<LogLevel, std::string>> log_;
};

TEST_F(FilePrefsTest, RoundTripsEveryType) {
    // Three levels that do not exist yet; the store has to create them itself.
    folder_ /= "created/on/open";
    // Covers the ends of both number ranges, infinities, a key outside ASCII and text that needs
    // escaping. The explicit length of 30 keeps the text from ending at its embedded null, and
    // takes in the literal's own terminator as a second one.
    const Values values = {
        {"Zero", 0},
        {"Min", std::numeric_limits<int>::min()},
        {"Max", std::numeric_limits<int>::max()},
        {"Tenth", 0.1f},
        {"Huge", -2.5e30f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Inf", std::numeric_limits<float>::infinity()},
        {"NegInf", -std::numeric_limits<float>::infinity()},
        {"Empty", std::string()},
        {"LastTimeKey", std::string("2026-12-22 20:56:05")},
        {"语言", std::string("中文 English")},
        {"Escapes", std::string("quote\" back\\ tab\t nl\n nul\0end", 30)},
    };
    {
        auto prefs = Open();
        Assign(*prefs, values);
        // NaN is unequal to itself and would make the map comparison fail, so it is put in
        // separately, checked with isnan and erased before the comparison.
        prefs->Put("NaN", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(prefs->Flush());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->LoadedFrom(), FilePrefs::Source::Main);
    EXPECT_TRUE(std::isnan(reopened->GetFloat("NaN")));
    Values loaded = reopened->Values();
    loaded.erase("NaN");
    EXPECT_EQ(loaded, values);
}

TEST_F(FilePrefsTest, WritesOnlyOnFlushUnlessWritingThrough) {
    auto ops = std::make_shared<FaultInjector>();
    auto prefs = Open(ops);
    prefs->SetInt("Coin", 5);
    EXPECT_EQ(ops->Count(), 0);
    EXPECT_FALSE(fs::exists(File("prefs.json")));
    EXPECT_TRUE(prefs->Flush());
    // The operations of one real save. The count must stay here after the next flush, since
    // setting an equal value or erasing a missing key leaves nothing to write.
    int oneSave = ops->Count();
    prefs->SetInt("Coin", 5); // unchanged value: nothing to save
    prefs->Erase("Missing");
    EXPECT_TRUE(prefs->Flush());
    EXPECT_EQ(ops->Count(), oneSave);

    // A second store on the same folder. It loads Coin as 5, so setting 6 is a real change and
    // must reach the disk without a Flush.
    FilePrefs through({.folder = folder_.string(), .writeThrough = true});
    through.SetInt("Coin", 6);
    EXPECT_FALSE(through.Dirty());
    EXPECT_EQ(Reload().at("Coin"), PrefValue(6));
    through.Erase("Coin");
    EXPECT_TRUE(Reload().empty());
}

TEST_F(FilePrefsTest, KeepsThePreviousFileAsBackup) {
    Seed(OldValues, NewValues);
    Values backup;
    // Decoded straight from the file, because a store would load the intact prefs.json and never
    // show the backup.
    ASSERT_TRUE(SaveFile::Decode(ReadText(File("prefs.json.bak")), &backup, nullptr));
    EXPECT_EQ(backup, OldValues);
    EXPECT_EQ(Reload(), NewValues);
}

// What an interrupted save can leave behind; each must load a complete generation.
TEST_F(FilePrefsTest, CrashLeftoversLoadOldOrNew) {
    const std::string oldText = SaveFile::Encode(OldValues);
    const std::string newText = SaveFile::Encode(NewValues);
    // An empty optional means that the file does not exist, which differs from a file with empty
    // text. expected refers to the constants at the top, which outlive the cases.
    struct Case {
        const char* name;
        std::optional<std::string> main, backup, temp;
        const Values& expected;
        FilePrefs::Source source;
    };
    // A save writes the temp file, renames prefs.json to the backup, then renames the temp file to
    // prefs.json. Between the renames there is no main file, so the backup must load; a temp file
    // is not loaded even when it is complete.
    const Case cases[] = {
        {"torn temp beside old", oldText, std::nullopt, newText.substr(0, 20), OldValues,
         FilePrefs::Source::Main},
        {"complete temp not renamed", oldText, oldText, newText, OldValues, FilePrefs::Source::Main},
        {"between the renames", std::nullopt, oldText, newText, OldValues, FilePrefs::Source::Backup},
        {"between the renames, torn temp", std::nullopt, oldText, "{\"ver", OldValues,
         FilePrefs::Source::Backup},
        {"after the last rename", newText, oldText, std::nullopt, NewValues, FilePrefs::Source::Main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        if (c.main) WriteText(File("prefs.json"), *c.main);
        if (c.backup) WriteText(File("prefs.json.bak"), *c.backup);
        if (c.temp) WriteText(File("prefs.json.tmp"), *c.temp);
        auto prefs = Open();
        EXPECT_EQ(prefs->LoadedFrom(), c.source);
        EXPECT_EQ(prefs->Values(), c.expected);
        // The next save completes the interrupted one.
        prefs->SetInt("Coin", 999);
        EXPECT_TRUE(prefs->Flush());
        // Only Coin changes, so the other keys prove that the save started from the recovered
        // generation and not from defaults.
        Values saved = c.expected;
        saved["Coin"] = 999;
        EXPECT_EQ(Reload(), saved);
    }
}

TEST_F(FilePrefsTest, SetsDamagedFilesAsideAndFallsBack) {
    const std::string good = SaveFile::Encode(NewValues);
    std::string badChecksum = good;
    // Three digits replace three, so the text is still well-formed JSON and only the checksum
    // gives the change away.
    badChecksum.replace(badChecksum.find("250"), 3, "999");
    std::string badUtf8 = good;
    // The byte 0xff cannot occur in UTF-8; it takes the place of the date's first digit.
    badUtf8.replace(badUtf8.find("2026-12-22"), 1, "\xff");
    struct Case {
        const char* name;
        std::string text;       // written as the damaged prefs.json
        bool directory = false; // a directory stands in its place instead
    };
    // The rows built by WithChecksum pass the checksum, so it is the check of types and ranges
    // that must refuse them. 3000000000 is above the largest int, 2147483647, and 1e300 is far
    // above the largest float, about 3.4e38.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"checksum mismatch", badChecksum},
        {"invalid UTF-8", badUtf8},
        {"empty file", ""},
        {"not an object", "[1,2,3]"},
        {"no checksum", R"({"version":1,"values":{}})"},
        {"newer version", R"({"version":2,"values":{},"checksum":"00000000"})"},
        {"boolean value", WithChecksum({{"Coin", {{"b", true}}}})},
        {"integer out of range", WithChecksum({{"Coin", {{"i", 3000000000LL}}}})},
        {"real tagged integer", WithChecksum({{"Coin", {{"i", 1.5}}}})},
        {"real beyond float range", WithChecksum({{"Volume", {{"f", 1e300}}}})},
        {"number tagged text", WithChecksum({{"LastSignDay", {{"s", 5}}}})},
        {"two tags", WithChecksum({{"Coin", {{"i", 1}, {"s", "1"}}}})},
        {"values not an object", WithChecksum(nlohmann::json::array())},
        {"a directory in its place", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        WriteText(File("prefs.json.bak"), SaveFile::Encode(OldValues));
        if (c.directory)
            fs::create_directories(File("prefs.json") / "inside");
        else
            WriteText(File("prefs.json"), c.text);
        // Drops the lines of earlier cases, so that the warning counted below belongs to this one.
        log_.clear();

        auto prefs = Open();
        EXPECT_EQ(prefs->LoadedFrom(), FilePrefs::Source::Backup);
        EXPECT_EQ(prefs->Values(), OldValues);
        EXPECT_GE(LogCount(LogLevel::Warning), 1);
        // The damaged file is moved away, not copied: its old name is free again and its whole
        // content is found under the new one.
        EXPECT_FALSE(fs::exists(File("prefs.json")));
        if (c.directory)
            EXPECT_TRUE(fs::is_directory(File("prefs.json.damaged-1") / "inside"));
        else
            EXPECT_EQ(ReadText(File("prefs.json.damaged-1")), c.text);

        // With prefs.json gone, this save has to create it anew and leave the file that was set
        // aside alone.
        prefs->SetInt("Coin", 7);
        EXPECT_TRUE(prefs->Flush());
        EXPECT_EQ(Reload().at("Coin"), PrefValue(7));
        EXPECT_TRUE(fs::exists(File("prefs.json.damaged-1")));
    }
}

TEST_F(FilePrefsTest, BothCopiesDamagedStartsFromDefaults) {
    WriteText(File("prefs.json"), "garbage");
    WriteText(File("prefs.json.bak"), "");
    // The first number is taken, so the main file must go to damaged-2 and the earlier one stay
    // untouched. The backup counts under its own name and starts at 1.
    WriteText(File("prefs.json.damaged-1"), "an earlier casualty");
    auto prefs = Open();
    EXPECT_EQ(prefs->LoadedFrom(), FilePrefs::Source::Defaults);
    EXPECT_TRUE(prefs->Values().empty());
    EXPECT_EQ(ReadText(File("prefs.json.damaged-1")), "an earlier casualty");
    EXPECT_EQ(ReadText(File("prefs.json.damaged-2")), "garbage");
    EXPECT_TRUE(fs::exists(File("prefs.json.bak.damaged-1")));
}

TEST_F(FilePrefsTest, NeverSavesOverADamagedFileItCouldNotSetAside) {
    WriteText(File("prefs.json"), "damaged");
    auto ops = std::make_shared<FaultInjector>();
    // Armed before the store opens, so that moving the damaged file away is the step that fails.
    ops->Arm(1, FaultInjector::Mode::Lasting);
    auto prefs = Open(ops);
    prefs->SetInt("Coin", 1);
    EXPECT_FALSE(prefs->Flush());
    // Gets past the wait after the first failure; otherwise the second Flush could return false
    // merely for being too early.
    Later();
    EXPECT_FALSE(prefs->Flush());
    EXPECT_EQ(ReadText(File("prefs.json")), "damaged");
    EXPECT_EQ(LogCount(LogLevel::Error), 2); // the set-aside at open, then the first failed save only

    ops->Disarm();
    // The second failed try started a wait of its own, so the clock has to move again even though
    // the fault is gone.
    Later();
    EXPECT_TRUE(prefs->Flush());
    EXPECT_EQ(ReadText(File("prefs.json.damaged-1")), "damaged");
    // The value set before the failures is still pending and is what gets saved, with nothing from
    // the damaged file.
    EXPECT_EQ(Reload(), (Values{{"Coin", 1}}));
}

// Fails each step of a save in turn, once and for good: the files always hold the old or the new
// generation, the changes stay pending, and the next working save writes them.
TEST_F(FilePrefsTest, AFailedSaveLeavesOldOrNewForEveryStep) {
    for (auto mode : {FaultInjector::Mode::OneOff, FaultInjector::Mode::Lasting}) {
        int steps = 0;
        // Has no fixed end: failAt grows until a save finishes before the fault is reached. If a
        // save takes 12 steps, the pass with failAt 13 does not fire and steps becomes 12.
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(testing::Message() << (mode == FaultInjector::Mode::OneOff ? "one-off" : "lasting")
                                            << " failure of step " << failAt);
            fs::remove_all(folder_);
            // The backup holds a third generation, older than both accepted ones, so falling back
            // too far would be noticed.
            Seed({{"Older", 1}}, OldValues);
            auto ops = std::make_shared<FaultInjector>();
            // Chunks of 16 bytes split the text into several writes, each of them a step that can
            // fail.
            auto prefs = Open(ops, 16);
            // Armed only when the store is open, so that the fault falls into the save and not
            // into loading.
            ops->Arm(failAt, mode);
            Assign(*prefs, NewValues);
            log_.clear();
            bool saved = prefs->Flush();
            if (!ops->Fired()) {
                EXPECT_TRUE(saved);
                EXPECT_EQ(Reload(), NewValues);
                steps = failAt - 1;
                break;
            }
            EXPECT_FALSE(saved);
            // Holds even when the new file is already in place, as after a failed fsync of the
            // folder: the save was not confirmed, so the changes stay pending.
            EXPECT_TRUE(prefs->Dirty());
            Values reloaded = Reload();
            // Which one it is depends on the step: the old one up to the last rename, the new one
            // after it. A mixture or the Older generation fails here.
            EXPECT_TRUE(reloaded == OldValues || reloaded == NewValues);
            Later();
            // A one-off fault is used up by now. A lasting one must fail the retry too, and that
            // retry starts another wait.
            if (mode == FaultInjector::Mode::Lasting) {
                EXPECT_FALSE(prefs->Flush());
                ops->Disarm();
                Later();
            }
            EXPECT_TRUE(prefs->Flush());
            EXPECT_EQ(Reload(), NewValues);
            // One line for a whole run of failures: in the lasting mode the second failed flush
            // adds none.
            EXPECT_EQ(LogCount(LogLevel::Error), 1);
        }
        EXPECT_GT(steps, 8); // open, several chunks, flush, fsync, close, two renames, folder fsync
    }
}

// A copy that cannot be read is no damaged copy: it is not set aside, and nothing is saved over it
// in this run, whichever of the two it is.
TEST_F(FilePrefsTest, ACopyThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    // No permission, a read error and too many open files: none of them says that the content is
    // bad, so the copy may still be good.
    for (int error : {EACCES, EIO, EMFILE}) {
        for (bool backupOnly : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << std::strerror(error) << (backupOnly ? ", the backup alone" : ""));
            fs::remove_all(folder_);
            Seed(OldValues, NewValues);
            // With the main file gone, the backup is the copy that cannot be read.
            if (backupOnly) fs::remove(File("prefs.json"));
            const std::string backup = ReadText(File("prefs.json.bak"));
            auto ops = std::make_shared<FaultInjector>();
            ops->FailReads(error);
            log_.clear();
            auto prefs = Open(ops);
            EXPECT_TRUE(prefs->SavingHeldBack());
            EXPECT_EQ(prefs->LoadedFrom(), FilePrefs::Source::Defaults);
            EXPECT_GE(LogCount(LogLevel::Error), 1);
            prefs->SetInt("Coin", 7);
            EXPECT_FALSE(prefs->Flush());
            // Destroys the store with its change still pending, so the checks below also cover
            // anything it does on the way out.
            prefs.reset();
            // The main file must be neither removed where it was nor created where it was missing.
            EXPECT_EQ(fs::exists(File("prefs.json")), !backupOnly);
            EXPECT_EQ(ReadText(File("prefs.json.bak")), backup);
            EXPECT_FALSE(fs::exists(File("prefs.json.damaged-1")));
            EXPECT_FALSE(fs::exists(File("prefs.json.tmp")));
            // Once reading works again, a new store finds the untouched generation.
            EXPECT_EQ(Reload(), backupOnly ? OldValues : NewValues);
        }
    }
}

// While saving fails, the tries wait 0.5 s, 1 s, 2 s, ... for the next: ten seconds of frames cost
// five tries, not one write and fsync a frame.
TEST_F(FilePrefsTest, AFailingSaveRetriesWithBackOff) {
    auto ops = std::make_shared<FaultInjector>();
    auto prefs = Open(ops);
    ops->Arm(1, FaultInjector::Mode::Lasting); // every step fails: each try is one failed open
    prefs->SetInt("Coin", 7);
    // 600 frames of 1/60 s make ten seconds. The wait after the try at 7.5 s reaches past the end,
    // so there is no sixth.
    for (int frame = 0; frame < 600; ++frame, now_ += 1.0 / 60)
        EXPECT_FALSE(prefs->Flush());
    EXPECT_EQ(ops->Count(), 5); // at 0, 0.5, 1.5, 3.5 and 7.5 s
    ops->Disarm();
    // The wait after the fifth try is still running at ten seconds.
    Later();
    EXPECT_TRUE(prefs->Flush());
    EXPECT_EQ(Reload(), (Values{{"Coin", 7}}));
}

} // namespace
} // namespace zc
