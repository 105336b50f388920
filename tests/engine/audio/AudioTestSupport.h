// Test helpers for audio: WAV bytes made on the spot and a throw-away assets root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/platform/Assets.h"

namespace zc::test {

struct WavFormat {
    int channels = 1;
    int sampleRate = 8000;
    int frames = 800;
    int bitsPerSample = 16;
    int formatTag = 1; // 1 = PCM
};

inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

/// A RIFF/WAVE file of a quiet saw wave with the given layout.
inline std::string MakeWav(const WavFormat& wav) {
    uint32_t blockAlign = uint32_t(wav.channels * wav.bitsPerSample / 8);
    uint32_t dataBytes = blockAlign * uint32_t(wav.frames);
    std::string out = "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, uint32_t(wav.formatTag), 2);
    PutLe(out, uint32_t(wav.channels), 2);
    PutLe(out, uint32_t(wav.sampleRate), 4);
    PutLe(out, uint32_t(wav.sampleRate) * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, uint32_t(wav.bitsPerSample), 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (uint32_t i = 0; i < dataBytes; ++i)
        out.push_back(char(i * 7));
    return out;
}

/// Points the assets root at a fresh temporary folder for the test's life.
class TempAssets {
public:
    TempAssets() : previous_(Assets::Root()) {
        // Unique per process and per instance: ctest runs test processes side by side.
        root_ = std::filesystem::temp_directory_path() /
                ("zc_audio_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::create_directories(root_);
        Assets::SetRoot(root_.string());
    }
    ~TempAssets() {
        Assets::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(std::string_view relativePath, std::string_view bytes) const {
        std::filesystem::path path = root_ / std::filesystem::path(std::string(relativePath));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    static inline int counter_ = 0;
    std::string previous_;
    std::filesystem::path root_;
};

/// The bytes of a committed test clip under tests/engine/audio/fixtures.
inline std::string ReadFixture(std::string_view fileName) {
    std::ifstream in(std::string(ZC_TEST_SOURCE_DIR) + "/tests/engine/audio/fixtures/" +
                         std::string(fileName),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace zc::test
