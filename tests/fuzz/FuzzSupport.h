// Helpers shared by the fuzz targets: the input as text or as a file, a quiet log, and checks that
// stop the run.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace zc::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Readers log every problem they meet; at thousands of inputs a second that is only noise.
inline void QuietLog() {
    static const bool quiet = (Log::SetSink([](LogLevel, std::string_view) {}), true);
    (void)quiet;
}

/// A folder that is removed with its contents when the process exits normally.
struct ScratchFolder {
    std::filesystem::path path;
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

/// This process's scratch assets folder, made the assets root on first use and removed at exit.
/// Folders left by processes that died (crashes, killed fork-mode workers) are removed here too.
inline const std::filesystem::path& ScratchAssets() {
    static const ScratchFolder folder{[] {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        const std::string prefix = "zc-fuzz-";
        for (const auto& entry : std::filesystem::directory_iterator(temp)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
            if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path());
        }
        const std::filesystem::path dir = temp / (prefix + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        Assets::SetRoot(dir.string());
        return dir;
    }()};
    return folder.path;
}

/// Writes the input as a file below the scratch assets folder, for loaders that read files.
inline void WriteScratchFile(const std::string& relativePath, const uint8_t* data, size_t size) {
    const std::filesystem::path path = ScratchAssets() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

/// A property every accepted input must have; a failure is a finding, so libFuzzer saves the input.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace zc::fuzz
