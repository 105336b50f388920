// The content linter: every template under assets/ and every asset the
// templates and the code name, each problem reported with its path.
#pragma once

#include <string>
#include <vector>

namespace zc {

/// Problems found, one line each ("Prefab/UI/Shop.json: ..."); empty when all is well.
std::vector<std::string> CheckContent();

} // namespace zc
