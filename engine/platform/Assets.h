// The asset file system: resource paths below the assets folder.
//
// A resource path has no extension ("JsonData/Langs", "Prefab/UI/MainMenu");
// lookups try the extensions the caller names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zc::Assets {

/// The folder resource paths are read from (the app's --assets, default the project's assets/).
/// Set it before other threads read assets; setting the same folder again is safe at any time.
void SetRoot(std::string root);
const std::string& Root();

/// Full file path of a resource with one of the extensions (".json", ".png", ...), or none.
std::optional<std::string> Resolve(std::string_view resourcePath,
                                   std::initializer_list<std::string_view> extensions);

/// Reads a whole file below the root (path relative to the root, with extension).
/// None when missing, unreadable or a directory; the reason is in *error when given.
std::optional<std::string> ReadFile(std::string_view relativePath, std::string* error = nullptr);

/// Reads the text resource "path" + ".json" (configuration files and templates). None, too, when
/// the text nests deeper than JsonNesting::Limit, so that no reader walks it recursively.
std::optional<std::string> ReadJson(std::string_view resourcePath, std::string* error = nullptr);

/// Relative paths (with extension) of the files directly in a folder below the root, sorted by name.
std::vector<std::string> ListFolder(std::string_view relativeFolder);

} // namespace zc::Assets
