// The saves file damaged in the usual ways, alone or with its backup: the store opens with the backup
// or with defaults, names the file it set aside, and no save ever writes over the damaged bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

#include "engine/platform/FilePrefs.h"
#include "tests/badfiles/Damage.h"
#include "tests/badfiles/LogCapture.h"

namespace zc::badfiles {

namespace {

namespace fs = std::filesystem;

struct SaveRow {
    Damage damage;
    bool backupToo; // both copies damaged the same way
};

// Shown in test lists and failures instead of the row's bytes.
void PrintTo(const SaveRow& row, std::ostream* out) {
    *out << DamageName(row.damage) << (row.backupToo ? " (backup too)" : "");
}

class BadSaveFile : public testing::TestWithParam<SaveRow> {
  protected:
    void SetUp() override {
        folder_ = fs::path(testing::TempDir()) / ("zc-badsave-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        // Two saves: prefs.json holds 150 coins, the backup the 120 before.
        for (int coins : {120, 150}) {
            FilePrefs prefs({.folder = folder_.string()});
            prefs.SetInt("Coin", coins);
            ASSERT_TRUE(prefs.Flush());
        }
    }
    void TearDown() override { fs::remove_all(folder_); }

    /// Every file of the folder with its bytes (a directory reads as "<dir>").
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            files[entry.path().filename().string()] =
                entry.is_directory() ? "<dir>" : ReadBytes(entry.path());
        }
        return files;
    }

    fs::path folder_;
};

TEST_P(BadSaveFile, FallsBackAndKeepsTheDamagedBytes) {
    const SaveRow row = GetParam();
    const fs::path main = folder_ / FilePrefs::FileName;
    const fs::path backup = folder_ / (std::string(FilePrefs::FileName) + ".bak");
    Apply(row.damage, main);
    if (row.backupToo) Apply(row.damage, backup);
    std::vector<std::string> damaged;
    for (const auto& [name, bytes] : Snapshot())
        damaged.push_back(bytes);

    LogCapture log;
    {
        FilePrefs prefs({.folder = folder_.string()});
        EXPECT_EQ(prefs.LoadedFrom(),
                  row.backupToo ? FilePrefs::Source::Defaults : FilePrefs::Source::Backup);
        EXPECT_EQ(prefs.GetInt("Coin"), row.backupToo ? 0 : 120);
        prefs.SetInt("Coin", 200);
        EXPECT_TRUE(prefs.Flush());
    }
    if (row.damage != Damage::Missing) {
        EXPECT_NE(log.text.find(FilePrefs::FileName), std::string::npos) << "no message names the file:\n"
                                                                         << log.text;
    }

    // Every damaged or older copy is still in the folder, byte for byte, beside the new save.
    std::map<std::string, std::string> after = Snapshot();
    for (const std::string& bytes : damaged) {
        bool kept = false;
        for (const auto& [name, now] : after)
            kept = kept || now == bytes;
        EXPECT_TRUE(kept) << "a copy the folder held before opening is gone";
    }
    FilePrefs reopened({.folder = folder_.string()});
    EXPECT_EQ(reopened.LoadedFrom(), FilePrefs::Source::Main);
    EXPECT_EQ(reopened.GetInt("Coin"), 200);
}

std::vector<SaveRow> SaveRows() {
    std::vector<SaveRow> rows;
    for (Damage damage :
         {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::WrongTypes, Damage::MissingMembers,
          Damage::HugeNumbers, Damage::InvalidUtf8, Damage::Directory}) {
        rows.push_back({damage, false});
        rows.push_back({damage, true});
    }
    return rows;
}

std::string SaveRowName(const testing::TestParamInfo<SaveRow>& info) {
    return std::string(DamageName(info.param.damage)) + (info.param.backupToo ? "_BackupToo" : "");
}

INSTANTIATE_TEST_SUITE_P(SavesFile, BadSaveFile, testing::ValuesIn(SaveRows()), SaveRowName);

} // namespace

} // namespace zc::badfiles
