// The saves file damaged in the usual ways, alone or with its backup: the store opens with the backup
// or with defaults, names the file it set aside, and no save ever writes over the damaged bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/resource.h>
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

class SaveFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(testing::TempDir()) / ("zc-badsave-" + std::to_string(getpid()));
        Seed();
    }
    /// Two saves: prefs.json holds 150 coins, the backup the 120 before.
    void Seed() {
        fs::remove_all(folder_);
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

class BadSaveFile : public SaveFolder, public testing::WithParamInterface<SaveRow> {};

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
          Damage::HugeNumbers, Damage::InvalidUtf8, Damage::Directory, Damage::DeepNesting}) {
        rows.push_back({damage, false});
        rows.push_back({damage, true});
    }
    return rows;
}

std::string SaveRowName(const testing::TestParamInfo<SaveRow>& info) {
    return std::string(DamageName(info.param.damage)) + (info.param.backupToo ? "_BackupToo" : "");
}

INSTANTIATE_TEST_SUITE_P(SavesFile, BadSaveFile, testing::ValuesIn(SaveRows()), SaveRowName);

// The lowest free descriptor becomes the limit while it lives, so that the next open fails with
// EMFILE, as in a process that has run out of file handles.
class OutOfFileHandles {
public:
    OutOfFileHandles() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowest = dup(0);
        close(lowest);
        rlimit low = saved_;
        low.rlim_cur = static_cast<rlim_t>(lowest);
        setrlimit(RLIMIT_NOFILE, &low);
    }
    ~OutOfFileHandles() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

// A good save that this run cannot read is not damaged: it stays as it is, byte for byte, and the
// run writes nothing, so that the next run reads it.
TEST_F(SaveFolder, AGoodSaveThatCannotBeReadIsLeftAlone) {
    const std::map<std::string, std::string> before = Snapshot();
    LogCapture log;
    std::unique_ptr<FilePrefs> prefs;
    {
        OutOfFileHandles limit;
        prefs = std::make_unique<FilePrefs>(FilePrefsDef{.folder = folder_.string()});
    }
    EXPECT_TRUE(prefs->SavingHeldBack());
    prefs->SetInt("Coin", 200);
    EXPECT_FALSE(prefs->Flush());
    prefs.reset();
    EXPECT_NE(log.text.find(FilePrefs::FileName), std::string::npos) << log.text;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(FilePrefs({.folder = folder_.string()}).GetInt("Coin"), 150);
}

// Something other than a file under the backup's or the temp file's name is set aside like a
// damaged file, and saving goes on.
TEST_F(SaveFolder, AnObstacleInTheWayOfSavingIsSetAside) {
    for (const char* suffix : {".bak", ".tmp"}) {
        SCOPED_TRACE(suffix);
        Seed();
        const fs::path obstacle = folder_ / (std::string(FilePrefs::FileName) + suffix);
        fs::remove_all(obstacle);
        fs::create_directories(obstacle / "inside");
        {
            FilePrefs prefs({.folder = folder_.string()});
            EXPECT_EQ(prefs.GetInt("Coin"), 150);
            prefs.SetInt("Coin", 200);
            EXPECT_TRUE(prefs.Flush());
        }
        EXPECT_EQ(FilePrefs({.folder = folder_.string()}).GetInt("Coin"), 200);
        const fs::path aside = obstacle.string() + ".damaged-1";
        EXPECT_TRUE(fs::is_directory(aside / "inside"));
    }
}

} // namespace

} // namespace zc::badfiles
