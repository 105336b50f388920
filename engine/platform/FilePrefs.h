// The desktop store of preferences: one JSON file in a folder, replaced atomically on every save,
// with the previous good file kept as a backup, damaged files set aside instead of overwritten, and
// a copy that cannot be read left alone.
#pragma once

#include "engine/platform/Prefs.h"
#include "engine/platform/SaveFileOps.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zc {

struct FilePrefsDef {
    /// Where prefs.json lives (SDL_GetPrefPath or --prefs-dir); created when missing.
    std::string folder;
    /// Save on every Put/Erase/Clear instead of on Flush (the web's behaviour; the crash harness).
    bool writeThrough = false;
    /// The save steps; null means the real file system. Tests pass a fault injector.
    std::shared_ptr<IFileOps> fileOps{};
    /// Bytes per write step; tests make it small so that a failed write leaves a torn file.
    size_t chunkSize = 64 * 1024;
    /// Seconds on a steady clock, which a failed save's retry waits on; null means the real one.
    std::function<double()> clock{};
};

class FilePrefs : public MemoryPrefs {
public:
    /// Where the values came from when the store was opened.
    enum class Source { Main, Backup, Defaults };

    static constexpr const char* FileName = "prefs.json";
    /// The wait before the first retry of a failed save; it doubles with each failure up to the last.
    static constexpr double FirstRetryDelay = 0.5;
    static constexpr double LastRetryDelay = 30;

    /// Loads prefs.json, else prefs.json.bak, else starts empty; never fails.
    explicit FilePrefs(FilePrefsDef def);
    /// Saves what is still pending.
    ~FilePrefs() override;

    void Put(const std::string& key, PrefValue value) override;
    void Erase(const std::string& key) override;
    void Clear() override;
    /// Saves when something changed since the last good save. On failure the previous file stays
    /// loadable, the changes stay pending, and the first failure of a run is logged; the calls after a
    /// failure try again only once the retry delay has passed.
    bool Flush() override;

    Source LoadedFrom() const { return source_; }
    /// A saved copy exists that could not be read (no permission, an I/O error, no file handle
    /// left): it is left as it is, and this run saves nothing, so that it is never written over.
    bool SavingHeldBack() const { return unreadable_; }
    bool Dirty() const { return dirty_; }
    const std::string& Folder() const { return def_.folder; }

private:
    enum class Read { Absent, Loaded, Damaged, Unreadable };

    std::string PathOf(const std::string& name) const;
    Read TryLoad(const std::string& name);
    /// Queues a file of the save's names that is not a regular file (a folder, a link) to be set aside.
    void QueueObstacle(const std::string& name);
    bool SetAsideDamaged();
    bool TrySave();
    bool Save();
    bool WriteTemp(const std::string& text);
    void MarkChanged();
    bool Step(bool ok, const char* what);

    FilePrefsDef def_;
    Source source_ = Source::Defaults;
    bool dirty_ = false;
    bool failing_ = false;
    bool unreadable_ = false;
    int failures_ = 0;                 // failed saves in a row
    double nextAttempt_ = 0;           // on the clock: no save is tried before it
    std::vector<std::string> damaged_; // files that failed to load and still have to be set aside
    std::string failure_;              // the first failed step of the current save, for the log
};

} // namespace zc
