// Helpers shared by the fuzz targets: the input as text or as a file, a quiet log, and checks that
// stop the run.
#pragma once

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

/// This process's scratch assets folder, made the assets root on first use and removed at exit.
inline const std::filesystem::path& ScratchAssets() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("zc-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        Assets::SetRoot(dir.string());
        std::atexit([] { std::filesystem::remove_all(ScratchAssets()); });
        return dir;
    }();
    return root;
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
