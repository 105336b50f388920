// Helpers shared by the fuzz targets: the input as text, a quiet log, and checks that stop the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace zc::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Readers log every problem they meet; at thousands of inputs a second that is only noise.
inline void QuietLog() {
    static const bool quiet = (Log::SetSink([](LogLevel, std::string_view) {}), true);
    (void)quiet;
}

/// A property every accepted input must have; a failure is a finding, so libFuzzer saves the input.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace zc::fuzz
