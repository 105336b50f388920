/*
 * Offers the whole 2 MB spans of fresh malloc and realloc blocks to the Linux kernel for huge
 * pages; elsewhere the wrappers are plain malloc and realloc.
 */
#include "engine/core/LargePages.h"

#include <cstdint>
#include <cstdlib>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace zc {

void AdviseLargePages(void* block, size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t LargePage = uintptr_t(2) << 20;
    // Rounding begin up and end down keeps the advice inside the block: 5 MB at address 1 MB gives
    // 2 MB to 6 MB.
    uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + LargePage - 1) & ~(LargePage - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(LargePage - 1);
    // Advice only: where it is refused the buffer works as before, page by page.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

void* MallocLargePaged(size_t bytes) {
    void* block = std::malloc(bytes);
    if (block) AdviseLargePages(block, bytes);
    return block;
}

void* ReallocLargePaged(void* block, size_t bytes) {
    void* moved = std::realloc(block, bytes);
    if (moved) AdviseLargePages(moved, bytes);
    return moved;
}

} // namespace zc
