// Save steps on the real file system.
#include "engine/platform/SaveFileOps.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zc {

// Carries out each step of a save with direct stdio or POSIX calls and turns the result into a
// bool, keeping no state of its own. Bytes written sit in the stdio buffer first, so Flush must
// come before Sync, which only covers what the kernel already has.
std::FILE* PosixFileOps::Open(const std::string& path) {
    return std::fopen(path.c_str(), "wb");
}

bool PosixFileOps::Write(std::FILE* file, std::string_view chunk) {
    return std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
}

bool PosixFileOps::Flush(std::FILE* file) {
    return std::fflush(file) == 0;
}

bool PosixFileOps::Sync(std::FILE* file) {
    return fsync(fileno(file)) == 0;
}

bool PosixFileOps::Close(std::FILE* file) {
    return std::fclose(file) == 0;
}

bool PosixFileOps::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileOps::SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // The result is kept first, so the descriptor is closed whether or not the sync succeeded.
    bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

} // namespace zc
