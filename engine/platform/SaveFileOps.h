// The file operations a save is made of, behind an interface so that tests can make any one of them fail.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace zc {

/// Each call is one step of a save, or the read of a saved copy; false means it failed (errno tells
/// why where it applies).
class IFileOps {
public:
    virtual ~IFileOps() = default;

    /// Reads a whole file into *text; false when it cannot be opened or read to its end.
    virtual bool ReadAll(const std::string& path, std::string* text) = 0;

    /// Creates or truncates a file for writing; null on failure. Close it with Close.
    virtual std::FILE* Open(const std::string& path) = 0;
    /// Writes one chunk completely.
    virtual bool Write(std::FILE* file, std::string_view chunk) = 0;
    /// Hands buffered bytes to the operating system.
    virtual bool Flush(std::FILE* file) = 0;
    /// Waits until the file's bytes are on the disk.
    virtual bool Sync(std::FILE* file) = 0;
    /// Closes the file; a failed close still releases it.
    virtual bool Close(std::FILE* file) = 0;
    /// Atomically replaces `to` with `from` (same folder).
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    /// Waits until the folder's entries (renames) are on the disk.
    virtual bool SyncFolder(const std::string& folder) = 0;
};

/// The real file system through stdio and POSIX calls.
class PosixFileOps : public IFileOps {
public:
    bool ReadAll(const std::string& path, std::string* text) override;
    std::FILE* Open(const std::string& path) override;
    bool Write(std::FILE* file, std::string_view chunk) override;
    bool Flush(std::FILE* file) override;
    bool Sync(std::FILE* file) override;
    bool Close(std::FILE* file) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool SyncFolder(const std::string& folder) override;
};

} // namespace zc
