// Loading with fallback and the atomic save protocol of the file store.
//
// Save: write prefs.json.tmp in chunks, flush, fsync, close; rename prefs.json to prefs.json.bak;
// rename the temp file to prefs.json; fsync the folder. At every instant prefs.json or, between the
// two renames, prefs.json.bak holds a complete good file, so a crash anywhere loses at most the save
// in progress.
#include "engine/platform/FilePrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace zc {

namespace fs = std::filesystem;

namespace {

// Keeps preferences in memory and carries them to and from one folder. Opening tries the main
// copy, then the backup: files with bad content are queued to be renamed out of the way, while a
// copy that cannot be read turns saving off for the life of the object. Edits set dirty_, and
// Flush or the destructor leads to TrySave, which wraps Save with the retry delay and the logging.
// Save steps report through Step, which keeps the first failure for the log.
constexpr const char* BackupSuffix = ".bak";
constexpr const char* TempSuffix = ".tmp";

// The link itself is looked at, not its target, so a link to nowhere still counts as existing and
// its name as taken.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

FilePrefs::FilePrefs(FilePrefsDef def) : def_(std::move(def)) {
    if (!def_.fileOps) def_.fileOps = std::make_shared<PosixFileOps>();
    if (!def_.clock) def_.clock = SteadySeconds;
    // A chunk size of 0 would keep the write loop in WriteTemp from ever advancing.
    if (def_.chunkSize == 0) def_.chunkSize = 1;
    std::error_code ec;
    fs::create_directories(def_.folder, ec);
    if (ec) Log::Error("prefs: cannot create the folder %s: %s", def_.folder.c_str(), ec.message().c_str());

    const Read main = TryLoad(FileName);
    // The backup is not opened when the main copy loads; Absent then only means it was not looked
    // at.
    const Read backup = main == Read::Loaded ? Read::Absent : TryLoad(std::string(FileName) + BackupSuffix);
    if (main == Read::Loaded)
        source_ = Source::Main;
    else if (backup == Read::Loaded)
        source_ = Source::Backup;
    if (source_ == Source::Backup) Log::Warning("prefs: loaded the backup copy in %s", def_.folder.c_str());
    // Saving stops even if the backup loaded, because a save would rename the unreadable main copy
    // over that good backup.
    unreadable_ = main == Read::Unreadable || backup == Read::Unreadable;
    if (unreadable_) {
        Log::Error("prefs: a saved copy in %s cannot be read; it is left as it is and nothing is saved in "
                   "this run",
                   def_.folder.c_str());
    }
    // A failure here is not final: the names stay queued and Save tries them again before it
    // writes.
    if (!SetAsideDamaged())
        Log::Error("prefs: cannot set a damaged file aside in %s; saving is held back", def_.folder.c_str());
}

FilePrefs::~FilePrefs() {
    if (dirty_) TrySave(); // the last chance: no waiting for the retry delay
}

void FilePrefs::Put(const std::string& key, PrefValue value) {
    auto it = values_.find(key);
    // Storing an equal value leaves dirty_ alone, so it causes no write, even with writeThrough.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    MarkChanged();
}

void FilePrefs::Erase(const std::string& key) {
    if (values_.erase(key) > 0) MarkChanged();
}

void FilePrefs::Clear() {
    if (values_.empty()) return;
    values_.clear();
    MarkChanged();
}

bool FilePrefs::Flush() {
    if (!dirty_) return true;
    if (failing_ && def_.clock() < nextAttempt_) return false;
    return TrySave();
}

bool FilePrefs::TrySave() {
    // dirty_ stays set, so Flush keeps returning false while changes are pending.
    if (unreadable_) return false;
    failure_.clear();
    if (Save()) {
        dirty_ = false;
        if (failing_) Log::Info("prefs: saving to %s works again", def_.folder.c_str());
        failing_ = false;
        failures_ = 0;
        return true;
    }
    if (!failing_) {
        Log::Error("prefs: cannot save in %s (%s); the changes stay in memory and saving is retried",
                   def_.folder.c_str(), failure_.c_str());
    }
    failing_ = true;
    // 0.5 s, 1 s, 2 s, ... 30 s: a lasting fault costs no write and fsync every frame.
    const double delay = std::min(FirstRetryDelay * std::ldexp(1.0, std::min(failures_, 16)), LastRetryDelay);
    // Counted after the delay is worked out, so the first failure waits 0.5 s; the seventh gives
    // 0.5 * 64 = 32 s, which is held to 30.
    ++failures_;
    nextAttempt_ = def_.clock() + delay;
    return false;
}

void FilePrefs::MarkChanged() {
    // Must come before Flush, which returns at once when nothing is dirty.
    dirty_ = true;
    if (def_.writeThrough) Flush();
}

std::string FilePrefs::PathOf(const std::string& name) const {
    return (fs::path(def_.folder) / name).string();
}

FilePrefs::Read FilePrefs::TryLoad(const std::string& name) {
    const std::string path = PathOf(name);
    if (!Exists(path)) return Read::Absent;
    std::error_code ec;
    // This follows links, so a link to a regular file can be loaded, though QueueObstacle moves
    // the link away at the next save.
    const fs::file_status status = fs::status(path, ec);
    const bool regular = fs::is_regular_file(status);
    std::string text;
    std::string reason;
    if (ec && status.type() != fs::file_type::not_found) // a link to nowhere is merely damaged
        reason = ec.message();
    else if (regular && !def_.fileOps->ReadAll(path, &text))
        reason = std::strerror(errno);
    if (!reason.empty()) {
        // Not a fault of its bytes, which may well be good: the file stays where it is.
        Log::Error("prefs: cannot read %s: %s", path.c_str(), reason.c_str());
        return Read::Unreadable;
    }
    std::string error = "not a regular file";
    // Decoding into a local keeps a damaged file from leaving part of its values in values_.
    SaveFile::Values loaded;
    if (regular && SaveFile::Decode(text, &loaded, &error)) {
        values_ = std::move(loaded);
        return Read::Loaded;
    }
    Log::Warning("prefs: %s is damaged (%s)", path.c_str(), error.c_str());
    damaged_.push_back(name);
    return Read::Damaged;
}

void FilePrefs::QueueObstacle(const std::string& name) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(PathOf(name), ec);
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) return;
    // A name may still be queued from a failed attempt; queued twice, its second rename would find
    // the file already gone.
    if (std::find(damaged_.begin(), damaged_.end(), name) != damaged_.end()) return;
    Log::Warning("prefs: %s is not a regular file and stands in the way of saving", PathOf(name).c_str());
    damaged_.push_back(name);
}

bool FilePrefs::SetAsideDamaged() {
    while (!damaged_.empty()) {
        std::string path = PathOf(damaged_.back());
        std::string target;
        // Counts up to a free name so that earlier damaged files are kept: with .damaged-1 and
        // .damaged-2 present, it takes .damaged-3.
        for (int n = 1; target.empty() || Exists(target); ++n)
            target = path + ".damaged-" + std::to_string(n);
        if (!Step(def_.fileOps->Rename(path, target), "set aside")) return false;
        Log::Warning("prefs: set %s aside as %s", path.c_str(), target.c_str());
        // Dropped only after its rename worked, so a failure leaves it queued for the next save.
        damaged_.pop_back();
    }
    return true;
}

bool FilePrefs::Save() {
    for (const char* suffix : {"", TempSuffix, BackupSuffix})
        QueueObstacle(std::string(FileName) + suffix);
    if (!SetAsideDamaged()) return false;
    std::string main = PathOf(FileName);
    // The temp file is complete and synced before the main copy is touched, so a failure up to
    // here leaves both saved copies in place.
    if (!WriteTemp(SaveFile::Encode(values_))) return false;
    // With no main copy, as after a failed "replace" step or a load from the backup, the existing
    // backup stays.
    if (Exists(main) && !Step(def_.fileOps->Rename(main, main + BackupSuffix), "keep backup")) return false;
    return Step(def_.fileOps->Rename(main + TempSuffix, main), "replace") &&
           Step(def_.fileOps->SyncFolder(def_.folder), "sync folder");
}

bool FilePrefs::WriteTemp(const std::string& text) {
    IFileOps& ops = *def_.fileOps;
    std::FILE* file = ops.Open(PathOf(std::string(FileName) + TempSuffix));
    if (!Step(file != nullptr, "open")) return false;
    bool written = true;
    // Stops at the first failed chunk. With the default size, 150000 bytes go out as 65536, 65536
    // and 18928.
    for (size_t at = 0; written && at < text.size(); at += def_.chunkSize)
        written = Step(ops.Write(file, std::string_view(text).substr(at, def_.chunkSize)), "write");
    written = written && Step(ops.Flush(file), "flush") && Step(ops.Sync(file), "fsync");
    // Closes the file after a failed write too, so the handle is released, and a failed close also
    // fails the save.
    bool closed = Step(ops.Close(file), "close");
    return written && closed;
}

bool FilePrefs::Step(bool ok, const char* what) {
    // Only the first failure is kept, so a later close error does not hide the write error that
    // led to it.
    if (!ok && failure_.empty()) failure_ = std::string(what) + ": " + std::strerror(errno);
    return ok;
}

} // namespace zc
