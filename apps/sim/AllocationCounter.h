// Counts heap allocations of the sim process, so the bench can show what a frame allocates.
#pragma once

#include <cstdint>

namespace zc::AllocationCounter {

/// False in sanitizer builds (their allocator stays in charge) and off the GNU C library: nothing is counted.
bool Enabled();
/// Heap allocations (operator new and the C allocator alike) since the process started.
uint64_t Count();

} // namespace zc::AllocationCounter
