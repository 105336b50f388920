// Draw-order upkeep without sorting what was already in order.
#include "engine/render/DrawOrderList.h"

#include <algorithm>

#include "engine/render/Drawable.h"

namespace zc {

namespace {

bool DrawOrder(const Drawable* a, const Drawable* b) {
    return Drawable::DrawsBefore(*a, *b);
}

uint64_t NextBuildStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

} // namespace

void DrawOrderList::Sync(const std::vector<Drawable*>& registry, uint64_t version) {
    if (version != version_) {
        Rebuild(registry);
        version_ = version;
    }
    // A sorting order changed since the last build: sorted again.
    if (!std::is_sorted(items_.begin(), items_.end(), DrawOrder))
        std::sort(items_.begin(), items_.end(), DrawOrder);
}

void DrawOrderList::Rebuild(const std::vector<Drawable*>& registry) {
    // Only drawables of the registry are read: the old list may name some that are gone.
    scratch_.assign(items_.size(), nullptr);
    incoming_.clear();
    for (Drawable* d : registry) {
        bool rankedHere = d->rankStamp_ == build_ && d->rank_ < scratch_.size() && !scratch_[d->rank_];
        if (rankedHere)
            scratch_[d->rank_] = d;
        else
            incoming_.push_back(d);
    }
    items_.clear();
    for (Drawable* d : scratch_) {
        if (d) items_.push_back(d);
    }
    std::sort(incoming_.begin(), incoming_.end(), DrawOrder);
    scratch_.resize(items_.size() + incoming_.size());
    std::merge(items_.begin(), items_.end(), incoming_.begin(), incoming_.end(), scratch_.begin(), DrawOrder);
    items_.swap(scratch_);
    build_ = NextBuildStamp();
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->rank_ = static_cast<uint32_t>(i);
        items_[i]->rankStamp_ = build_;
    }
}

} // namespace zc
