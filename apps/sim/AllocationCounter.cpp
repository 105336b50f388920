// Replaces the C allocator's entry points with counting ones that forward to the C library's
// own, so every heap allocation of the process is counted: operator new, and the C library's
// own mallocs (fopen, strdup) alike. Left out under AddressSanitizer, whose own allocator must
// keep catching misuse, and off the GNU C library, which alone offers the forwarding entries.
#include "apps/sim/AllocationCounter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define ZC_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZC_COUNT_ALLOCATIONS 0
#endif
#endif
#if !defined(ZC_COUNT_ALLOCATIONS) && !defined(__GLIBC__)
#define ZC_COUNT_ALLOCATIONS 0
#endif
#ifndef ZC_COUNT_ALLOCATIONS
#define ZC_COUNT_ALLOCATIONS 1
#endif

namespace {

uint64_t allocations = 0; // the game runs on one thread; the sim starts no others
bool tracing = false;

} // namespace

namespace zc::AllocationCounter {

bool Enabled() {
    return ZC_COUNT_ALLOCATIONS != 0;
}
uint64_t Count() {
    return allocations;
}
void SetTracing(bool on) {
    tracing = on;
}

} // namespace zc::AllocationCounter

// Kept out of line and not folded away, so a breakpoint on it sees every traced allocation.
extern "C" __attribute__((noinline)) void zc_traced_allocation() {
    asm volatile("");
}

#if ZC_COUNT_ALLOCATIONS

namespace {

void Counted() {
    ++allocations;
    if (tracing) zc_traced_allocation();
}

} // namespace

extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) noexcept {
    Counted();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    Counted();
    return __libc_calloc(count, size);
}

// A resize may move the block, so it counts as an allocation; realloc(p, 0) only frees.
void* realloc(void* p, size_t size) noexcept {
    if (size > 0) Counted();
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) noexcept {
    Counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p) noexcept {
    __libc_free(p);
}

} // extern "C"

#endif
