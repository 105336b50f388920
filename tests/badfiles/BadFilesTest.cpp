// Every kind of asset file the game reads, damaged in the usual ways, through the real loaders: each
// damaged file is refused with a message naming it (or, where that is the documented behaviour,
// accepted with what is usable), and none crashes. Runs on a copy of the real assets folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "engine/platform/Assets.h"
#include "tests/badfiles/AssetLoaders.h"
#include "tests/badfiles/Damage.h"

namespace zc::badfiles {

namespace {

namespace fs = std::filesystem;

enum class Expect {
    Refused,       // refused, with a message naming the file
    RefusedOrKept, // may also be accepted: what is left is still usable
    LeftOut,       // not loaded, without a message: the folder simply has no such clip
};

struct Row {
    std::string kind;
    Damage damage;
    Expect expect = Expect::Refused;
};

// Shown in test lists and failures instead of the row's bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.kind << " " << DamageName(row.damage);
}

// Faults this table found in the loaders, reported and not fixed yet: their rows are skipped with the
// fault as the reason. Remove an entry with the fix, and the row checks it from then on.
const std::map<std::string, std::string> OpenFaults = {};

std::vector<Row> Rows() {
    const Damage any[] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Directory};
    const Damage json[] = {Damage::WrongTypes, Damage::MissingMembers, Damage::HugeNumbers,
                           Damage::InvalidUtf8, Damage::DeepNesting};
    std::vector<Row> rows;
    for (const char* kind : {"Config", "Template", "AtlasTable", "AtlasImage", "Font", "Clip"}) {
        for (Damage damage : any)
            rows.push_back({kind, damage});
    }
    for (const char* kind : {"Config", "Template", "AtlasTable"}) {
        for (Damage damage : json)
            rows.push_back({kind, damage});
    }
    for (Row& row : rows) {
        // Members the game does not use may be absent from configuration files, templates and atlases.
        if (row.damage == Damage::MissingMembers) row.expect = Expect::RefusedOrKept;
        // The atlas reader looks up its two members and never walks the rest, however deep.
        if (row.kind == "AtlasTable" && row.damage == Damage::DeepNesting) row.expect = Expect::RefusedOrKept;
        // The clip folder is loaded as listed: a missing clip, or a folder in its place, is not in the
        // list; a truncated clip keeps the sound up to the cut.
        if (row.kind == "Clip" && (row.damage == Damage::Missing || row.damage == Damage::Directory)) {
            row.expect = Expect::LeftOut;
        }
        if (row.kind == "Clip" && row.damage == Damage::Truncated) row.expect = Expect::RefusedOrKept;
    }
    return rows;
}

class BadFiles : public testing::TestWithParam<Row> {
protected:
    void SetUp() override { previousRoot_ = Assets::Root(); }
    void TearDown() override {
        Assets::SetRoot(previousRoot_);
        if (!copy_.empty()) fs::remove_all(copy_);
    }

    /// The files of a kind in the real assets folder, relative to it, in name order.
    static std::vector<std::string> FilesOf(const AssetKind& kind) {
        std::vector<std::string> files;
        const fs::path root = ZC_TEST_ASSETS_DIR;
        if (!fs::is_directory(root / kind.folder)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(root / kind.folder)) {
            if (entry.is_regular_file() && entry.path().extension() == kind.extension) {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    /// A fresh copy of the real assets folder as the assets root.
    void FreshCopy() {
        if (copy_.empty()) copy_ = fs::path(testing::TempDir()) / ("zc-badfiles-" + std::to_string(getpid()));
        fs::remove_all(copy_);
        fs::copy(ZC_TEST_ASSETS_DIR, copy_, fs::copy_options::recursive);
        Assets::SetRoot(copy_.string());
    }

    fs::path copy_;

private:
    std::string previousRoot_;
};

std::string RowName(const Row& row) {
    return row.kind + "_" + DamageName(row.damage);
}

TEST_P(BadFiles, RefusedWithTheFileNamedOrKeptUsable) {
    const Row& row = GetParam();
    if (auto open = OpenFaults.find(RowName(row)); open != OpenFaults.end()) {
        GTEST_SKIP() << "open fault: " << open->second;
    }
    const AssetKind* kind = FindAssetKind(row.kind);
    if (!kind) GTEST_SKIP() << "the " << row.kind << " loader is not in this build";
    const std::vector<std::string> files = FilesOf(*kind);
    if (files.empty()) GTEST_SKIP() << "no " << row.kind << " files in the assets folder yet";

    for (const std::string& file : files) {
        SCOPED_TRACE(file + " " + DamageName(row.damage));
        FreshCopy();
        Apply(row.damage, copy_ / file);
        const Outcome outcome = kind->load(file);
        if (row.expect != Expect::RefusedOrKept) {
            EXPECT_TRUE(outcome.refused) << "the damaged file was accepted";
        }
        if (outcome.refused && row.expect != Expect::LeftOut) {
            const std::string resourcePath = fs::path(file).replace_extension().generic_string();
            EXPECT_NE(outcome.messages.find(resourcePath), std::string::npos)
                << "the message does not name the file:\n"
                << outcome.messages;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AssetFiles, BadFiles, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) { return RowName(info.param); });

} // namespace

} // namespace zc::badfiles
