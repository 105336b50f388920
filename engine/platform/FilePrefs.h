// The desktop store of preferences: one JSON file in a folder, replaced atomically on every save,
// with the previous good file kept as a backup and damaged files set aside instead of overwritten.
#pragma once

#include "engine/platform/Prefs.h"
#include "engine/platform/SaveFileOps.h"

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
    std::shared_ptr<IFileOps> fileOps;
    /// Bytes per write step; tests make it small so that a failed write leaves a torn file.
    size_t chunkSize = 64 * 1024;
};

class FilePrefs : public MemoryPrefs {
  public:
    /// Where the values came from when the store was opened.
    enum class Source { Main, Backup, Defaults };

    static constexpr const char* FileName = "prefs.json";

    /// Loads prefs.json, else prefs.json.bak, else starts empty; never fails.
    explicit FilePrefs(FilePrefsDef def);
    /// Saves what is still pending.
    ~FilePrefs() override;

    void Put(const std::string& key, PrefValue value) override;
    void Erase(const std::string& key) override;
    void Clear() override;
    /// Saves when something changed since the last good save. On failure the previous file stays
    /// loadable, the changes stay pending for the next call, and the first failure of a run is logged.
    bool Flush() override;

    Source LoadedFrom() const { return source_; }
    bool Dirty() const { return dirty_; }
    const std::string& Folder() const { return def_.folder; }

  private:
    std::string PathOf(const std::string& name) const;
    bool TryLoad(const std::string& name);
    bool SetAsideDamaged();
    bool Save();
    bool WriteTemp(const std::string& text);
    void MarkChanged();
    bool Step(bool ok, const char* what);

    FilePrefsDef def_;
    Source source_ = Source::Defaults;
    bool dirty_ = false;
    bool failing_ = false;
    std::vector<std::string> damaged_; // files that failed to load and still have to be set aside
    std::string failure_;              // the first failed step of the current save, for the log
};

} // namespace zc
