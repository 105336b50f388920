// The sound libraries (OpenAL and, below it, the system's ALSA) write their complaints straight to
// standard error. While the device opens, those lines are caught instead, so that a machine
// without sound shows the game's own one-line account rather than a screen of library noise.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zc {

class LibraryChatter {
public:
    /// Starts catching what is written to standard error (where the platform allows it).
    LibraryChatter();
    ~LibraryChatter();
    LibraryChatter(const LibraryChatter&) = delete;
    LibraryChatter& operator=(const LibraryChatter&) = delete;

    /// Gives standard error back and returns the non-empty lines caught meanwhile.
    std::vector<std::string> Finish();

private:
    [[maybe_unused]] int savedStderr_ = -1; // unused where nothing is caught
    [[maybe_unused]] std::FILE* caught_ = nullptr;
};

} // namespace zc
