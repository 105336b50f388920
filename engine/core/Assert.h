// Programmer mistakes, in two forms.
// ZC_ASSERT(cond, cause) stops a debug build at the mistake, naming its likely cause; release builds
// compile it out. For invariants whose breach would crash or corrupt anyway.
// ZC_CHECK_OR_RETURN(cond, cause[, value]) guards an engine call a caller can get wrong: in every
// build the mistake is logged as an error naming the cause, and the call returns (value) without
// doing anything, so a player's game carries on as before.
#pragma once

#include "engine/core/Log.h"

namespace zc::detail {

/// Prints the failed condition, its likely cause and where it was checked, then aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* cause, const char* file, int line);

} // namespace zc::detail

#ifdef NDEBUG
#define ZC_ASSERT(cond, cause) ((void)0)
#else
#define ZC_ASSERT(cond, cause)                                                                               \
    ((cond) ? (void)0 : ::zc::detail::AssertFailed(#cond, cause, __FILE__, __LINE__))
#endif

#define ZC_CHECK_OR_RETURN(cond, cause, ...)                                                                 \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            ::zc::Log::Error("%s (%s, at %s:%d)", cause, #cond, __FILE__, __LINE__);                         \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (0)
