// The crash writer's sequence of progress saves. Every write follows from its number, so the checker
// can rebuild the exact store after any number of writes.
#pragma once

#include "engine/platform/SaveFile.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zc::ProgressScript {

/// Write number n (from 1): the key it sets and the value it stores.
std::pair<std::string, PrefValue> Write(int64_t n);

/// The whole store after writes 1..n.
SaveFile::Values After(int64_t n);

} // namespace zc::ProgressScript
