// The rig cache: reads "<path>.json" below the asset root through the asset file system.
#include "engine/anim/SkeletonLibrary.h"

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace zc {

SkeletonLibrary& SkeletonLibrary::Get() {
    static SkeletonLibrary library;
    return library;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(std::string_view path) {
    std::string key(path);
    if (auto it = rigs_.find(key); it != rigs_.end()) return it->second;
    // The first rig of a folder brings its neighbours: a monster's rig is then not parsed mid-battle.
    const size_t slash = key.rfind('/');
    if (slash != std::string::npos && readFolders_.insert(key.substr(0, slash)).second) {
        for (const std::string& file : Assets::ListFolder(key.substr(0, slash))) {
            if (file.ends_with(".json")) Parse(file.substr(0, file.size() - 5));
        }
    }
    return Parse(std::move(key));
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Parse(std::string key) {
    if (auto it = rigs_.find(key); it != rigs_.end()) return it->second;
    std::string error;
    std::shared_ptr<const SkeletonData> rig;
    if (auto text = Assets::ReadJson(key, &error)) {
        rig = ParseSkeleton(*text, key);
    } else {
        Log::Error("%s: cannot read the rig (%s); nothing will be drawn", key.c_str(), error.c_str());
        auto empty = std::make_shared<SkeletonData>();
        empty->path = key;
        rig = empty;
    }
    rigs_.emplace(std::move(key), rig);
    return rig;
}

} // namespace zc
