// Counts heap allocations of the sim process, so the bench can show what a frame allocates.
#pragma once

#include <cstdint>

/// Called on each counted allocation while tracing is on. Empty: it is there for a debugger to
/// break on and see who allocates (tools/alloctrace/trace does).
extern "C" void zc_traced_allocation();

namespace zc::AllocationCounter {

/// False in sanitizer builds (their allocator stays in charge) and off the GNU C library: nothing is counted.
bool Enabled();
/// Heap allocations (operator new and the C allocator alike) since the process started.
uint64_t Count();
/// Turns the call to zc_traced_allocation on or off.
void SetTracing(bool on);

} // namespace zc::AllocationCounter
