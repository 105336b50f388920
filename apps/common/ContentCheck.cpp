// Walks the assets folder and asks each loader for its problems.
#include "apps/common/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/scene/Template.h"

namespace zc {

namespace fs = std::filesystem;

namespace {

/// Resource paths of every template below Prefab/, sorted.
std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    fs::path root = fs::path(Assets::Root()) / "Prefab";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path relative = fs::relative(it->path(), Assets::Root(), ec);
        std::string resource = relative.replace_extension().generic_string();
        paths.push_back(resource);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

std::vector<std::string> CheckContent() {
    std::vector<std::string> problems;
    for (const std::string& path : TemplatePaths()) {
        for (std::string& problem : ValidateTemplate(path)) problems.push_back(std::move(problem));
    }
    return problems;
}

} // namespace zc
