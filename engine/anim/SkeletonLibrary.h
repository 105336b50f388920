// The process-wide cache of rigs by resource path ("Spine/Head"): each rig file is
// read and parsed once, a bad or missing one is reported once. The first rig asked
// for in a folder parses every rig of that folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/SkeletonData.h"

namespace zc {

class SkeletonLibrary {
public:
    static SkeletonLibrary& Get();

    /// The rig at the resource path; never null (an empty rig when it cannot be loaded).
    std::shared_ptr<const SkeletonData> Load(std::string_view path);
    /// Forgets every rig (tests, asset root changes); instances keep the ones they hold.
    void Reset() {
        rigs_.clear();
        readFolders_.clear();
    }

private:
    /// Reads and parses the rig at the path unless it is held already.
    std::shared_ptr<const SkeletonData> Parse(std::string key);

    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> rigs_;
    std::unordered_set<std::string> readFolders_;
};

} // namespace zc
