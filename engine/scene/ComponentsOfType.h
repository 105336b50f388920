// A scene's components of one class (active or not, in creation order), collected
// again only when components came or went since the last look. For systems that
// visit one kind of component every frame without sweeping the whole scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scene.h"

namespace zc {

template <class T> class ComponentsOfType {
public:
    /// Valid until components are next added or released (the end of a frame, at the earliest).
    const std::vector<T*>& In(Scene& scene) {
        if (scene_ != &scene || version_ != scene.ComponentsVersion()) {
            all_.clear();
            scene.ForEachComponent([this](Component& c) {
                if (T* typed = ComponentCast<T>(&c)) all_.push_back(typed);
            });
            scene_ = &scene;
            version_ = scene.ComponentsVersion();
        }
        return all_;
    }

    /// Makes room for this many, so that collecting up to it allocates nothing.
    void Reserve(size_t count) { all_.reserve(count); }

private:
    std::vector<T*> all_;
    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;
};

} // namespace zc
