// The debug builds' stop at a programmer mistake.
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace zc::detail {

void AssertFailed(const char* condition, const char* cause, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n  likely cause: %s\n", file, line, condition, cause);
    std::fflush(stderr);
    std::abort();
}

} // namespace zc::detail
