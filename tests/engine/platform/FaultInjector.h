// Test double for the save steps: passes every step to the real file system and fails a chosen one.
#pragma once

#include "engine/platform/SaveFileOps.h"

#include <cerrno>

namespace zc {

/// Counts steps from 1; fails step N once (OneOff) or every step from N on (Lasting). A failing
/// write first writes half of its chunk, as a full disk would. Reads are no steps: they fail apart,
/// with the error FailReads names.
class FaultInjector : public IFileOps {
public:
    enum class Mode { Off, OneOff, Lasting };

    void Arm(int failAt, Mode mode) {
        failAt_ = failAt;
        mode_ = mode;
        count_ = 0;
        fired_ = false;
    }
    void Disarm() { mode_ = Mode::Off; }
    /// Whether a step has failed since the last Arm.
    bool Fired() const { return fired_; }
    int Count() const { return count_; }
    /// Every read from now on fails with this errno (0: reads work).
    void FailReads(int error) { readError_ = error; }

    bool ReadAll(const std::string& path, std::string* text) override {
        if (readError_ == 0) return real_.ReadAll(path, text);
        errno = readError_;
        return false;
    }

    std::FILE* Open(const std::string& path) override { return Fails() ? nullptr : real_.Open(path); }
    bool Write(std::FILE* file, std::string_view chunk) override {
        if (!Fails()) return real_.Write(file, chunk);
        real_.Write(file, chunk.substr(0, chunk.size() / 2));
        return false;
    }
    bool Flush(std::FILE* file) override { return !Fails() && real_.Flush(file); }
    bool Sync(std::FILE* file) override { return !Fails() && real_.Sync(file); }
    // A failed close still releases the file, as fclose does.
    bool Close(std::FILE* file) override {
        bool fails = Fails();
        return real_.Close(file) && !fails;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Fails() && real_.Rename(from, to);
    }
    bool SyncFolder(const std::string& folder) override { return !Fails() && real_.SyncFolder(folder); }

private:
    bool Fails() {
        ++count_;
        bool fails =
            (mode_ == Mode::OneOff && count_ == failAt_) || (mode_ == Mode::Lasting && count_ >= failAt_);
        if (fails) {
            fired_ = true;
            errno = EIO;
        }
        return fails;
    }

    PosixFileOps real_;
    Mode mode_ = Mode::Off;
    int failAt_ = 0;
    int count_ = 0;
    bool fired_ = false;
    int readError_ = 0;
};

} // namespace zc
