// The game's real loaders for each kind of asset file, as the bad-file table drives them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zc::badfiles {

/// What a loader made of a file: refused (or accepted), and what it said (its error and log lines).
struct Outcome {
    bool refused = false;
    std::string messages;
};

struct AssetKind {
    std::string name;
    std::string folder;    // below the assets root; searched recursively
    std::string extension; // ".json", ".png", ...
    /// Loads the file (path relative to the assets root, which Assets::Root() points at).
    std::function<Outcome(const std::string& relativePath)> load;
};

/// The kinds whose loaders are part of this build.
const std::vector<AssetKind>& AssetKinds();
const AssetKind* FindAssetKind(const std::string& name);

} // namespace zc::badfiles
