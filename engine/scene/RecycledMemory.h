// Memory of destroyed components kept by size for the next ones: a battle makes and destroys
// segments all through, and the heap need not see each one. Off under AddressSanitizer, whose own
// allocator must keep catching a use after destruction.
#pragma once

#include <cstddef>

namespace zc::RecycledMemory {

/// False in sanitizer builds: Take and Give go straight to the heap.
bool Enabled();
/// A block of at least size bytes, aligned for any type: one given back earlier where one is kept.
void* Take(size_t size);
/// Keeps a block from Take(size) for a later Take of the same size class.
void Give(void* block, size_t size);

} // namespace zc::RecycledMemory
