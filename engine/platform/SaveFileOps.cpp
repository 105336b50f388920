// Save steps on the real file system.
#include "engine/platform/SaveFileOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zc {

// Carries out the steps of a save with stdio and POSIX calls, turning each result into true or
// false. Open hands out a stream that Write, Flush and Sync work on and Close releases. ReadAll
// and SyncFolder open and close their own descriptors.
bool PosixFileOps::ReadAll(const std::string& path, std::string* text) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text->clear();
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is retried.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // Kept because close may overwrite the errno the caller reads.
            const int error = errno;
            close(fd);
            errno = error;
            return got == 0;
        }
        text->append(buffer, static_cast<size_t>(got));
    }
}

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
    // Reaches only bytes the system already has, so Flush must come first.
    return fsync(fileno(file)) == 0;
}

bool PosixFileOps::Close(std::FILE* file) {
    return std::fclose(file) == 0;
}

bool PosixFileOps::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileOps::SyncFolder(const std::string& folder) {
    // A folder cannot be opened for writing; a read-only descriptor is enough for fsync.
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

} // namespace zc
