// The crash writer's way of dying at a chosen point: it counts its steps (the file operations of
// the store, opening included, and the acknowledgement of each write) and kills itself with
// SIGKILL just before the Nth, after telling the harness which kind of step that was.
#pragma once

#include "engine/platform/SaveFileOps.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zc {

enum class WriterStep { ReadAll, Open, Write, Flush, Sync, Close, Rename, SyncFolder, Acknowledge, Count };

inline constexpr std::array<std::string_view, size_t(WriterStep::Count)> WriterStepNames = {
    "read", "open", "write", "flush", "fsync", "close", "rename", "sync folder", "acknowledge",
};

/// What the writer sends on its pipe: a write's number once it is saved (from 1), or, as its last
/// word, the step it is about to die before.
inline int64_t DeathNote(WriterStep step) {
    return -1 - int64_t(step);
}
inline WriterStep StepOfDeathNote(int64_t note) {
    return WriterStep(-1 - note);
}

class KillSwitch {
public:
    /// Dies before step `killAt` (from 1), telling `pipe` which step that is.
    KillSwitch(int64_t killAt, int pipe) : killAt_(killAt), pipe_(pipe) {}

    /// Counts a step about to be taken; the chosen one is never taken.
    void Before(WriterStep step);

private:
    int64_t killAt_;
    int pipe_;
    int64_t steps_ = 0;
};

/// The real file system with every step counted by the switch first. Streams are unbuffered, so
/// that each write step reaches the file as it happens and a kill between two leaves a torn file,
/// as a C library flushing its buffer midway would.
class KillingFileOps final : public IFileOps {
public:
    explicit KillingFileOps(KillSwitch& killSwitch) : switch_(killSwitch) {}

    // Each step is counted first, which may end the process there, and then taken for real.
    bool ReadAll(const std::string& path, std::string* text) override {
        return switch_.Before(WriterStep::ReadAll), real_.ReadAll(path, text);
    }
    std::FILE* Open(const std::string& path) override;
    bool Write(std::FILE* file, std::string_view chunk) override {
        return switch_.Before(WriterStep::Write), real_.Write(file, chunk);
    }
    bool Flush(std::FILE* file) override { return switch_.Before(WriterStep::Flush), real_.Flush(file); }
    bool Sync(std::FILE* file) override { return switch_.Before(WriterStep::Sync), real_.Sync(file); }
    bool Close(std::FILE* file) override { return switch_.Before(WriterStep::Close), real_.Close(file); }
    bool Rename(const std::string& from, const std::string& to) override {
        return switch_.Before(WriterStep::Rename), real_.Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override {
        return switch_.Before(WriterStep::SyncFolder), real_.SyncFolder(folder);
    }

private:
    KillSwitch& switch_;
    PosixFileOps real_;
};

} // namespace zc
