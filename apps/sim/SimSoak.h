// The sim's soak command: many battles in one process, watching memory and the panel stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zc {

class GameApp;

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitized = true;
#else
inline constexpr bool AddressSanitized = false;
#endif

/// Resident memory of this process from /proc/self/status, in kB (0 where unreadable).
struct ProcessMemory {
    long rssKb = 0;  ///< VmRSS: resident now
    long peakKb = 0; ///< VmHWM: the highest resident size so far
};
ProcessMemory ReadProcessMemory();

/// Bytes the allocator holds for the program now: the sanitizer's count in sanitized builds,
/// glibc's in-use total otherwise.
size_t LiveHeapBytes();

/// After a battle: the panel stack is the main menu's (menuStack, as the app started) and the
/// level object is gone, so the app can play again. False with the reason.
bool BackAtMainMenu(const std::vector<std::string>& menuStack, std::string* error);

struct SoakDef {
    int battles = 100;
    std::vector<int> levels = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                               10, 11, 12, 13, 14, 15, 16, 17, 18, 19}; ///< played in turn
    uint64_t seed = 1;                                                  ///< battle i plays with seed + i
    int frameLimit = 30 * 60 * 60; ///< frames of 1/60 s a battle may take
    /// The largest mean growth per battle once every level of the cycle has been played (and at least
    /// five battles), in kB: of resident memory, or under AddressSanitizer of the live heap, since its
    /// quarantine keeps freed blocks resident and hands them out again by size class (resident memory
    /// creeps up 0.5-1 MB a battle there while the heap stays flat).
    long maxGrowthKb = 256;
};

/// Plays def.battles battles in app, cycling the levels, one line per battle, then the summary.
/// 0 when every battle ended back at the main menu and memory stayed within the bound, else 1.
int RunSoak(GameApp& app, const SoakDef& def);

/// Runs "soak" from the command line; returns the exit code.
int RunSoakCommand(int argc, char** argv);

} // namespace zc
