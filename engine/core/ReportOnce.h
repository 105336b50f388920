// Data problems that would repeat every frame (a missing animation, a bad sprite) are logged once per key.
#pragma once

#include <string>
#include <unordered_set>

namespace zc {

/// True the first time a key is seen in the process.
inline bool FirstReport(const std::string& key) {
    static std::unordered_set<std::string> reported;
    return reported.insert(key).second;
}

} // namespace zc
