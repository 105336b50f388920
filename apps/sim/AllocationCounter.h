// Counts heap allocations of the sim process, so the bench can show what a frame allocates.
#pragma once

#include <cstdint>

namespace zc::AllocationCounter {

/// False in sanitizer builds: their allocator stays in charge and nothing is counted.
bool Enabled();
/// Allocations (every operator new) since the process started.
uint64_t Count();

} // namespace zc::AllocationCounter
