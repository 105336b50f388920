// Large pages for big, freshly allocated buffers (decoded images): one fault maps 2 MB instead of
// 4 KB, which matters at start-up, when decoding threads would otherwise fault page by page
// alongside the thread opening the window and loading the GL driver.
#pragma once

#include <cstddef>

namespace zc {

/// Asks the system to back the whole 2 MB spans of [block, block + bytes) with large pages. Call it
/// before the buffer is first written; it changes no contents. Does nothing below 2 MB or where the
/// system has no such advice.
void AdviseLargePages(void* block, size_t bytes);

/// malloc, advised as above when big: for C code that takes an allocator (the image decoder).
void* MallocLargePaged(size_t bytes);
/// realloc, the moved part advised as above when big.
void* ReallocLargePaged(void* block, size_t bytes);

} // namespace zc
