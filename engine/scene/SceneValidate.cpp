// The scene's debug check of its own bookkeeping: slots, roots, the hierarchy and the component lists.
#include <algorithm>

#include "engine/scene/Scene.h"

namespace zc {

namespace {

// Cross-checks the scene's overlapping records against each other, without changing any, and words
// the first mismatch of each pass as text; an empty string means none. Validate joins three
// passes: objects against slots, parents against children and roots, then component lists against
// the objects that own them. Object faults carry the object's name.
std::string ObjectFault(const GameObject& object, const char* fault) {
    return "object '" + object.Name() + "' " + fault;
}

} // namespace

std::string Scene::ValidateSlots() const {
    size_t live = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const GameObject* object = slots_[i].object.get();
        if (!object) continue;
        ++live;
        if (object->id_.index != i || object->id_.generation != slots_[i].generation)
            return ObjectFault(*object, "does not sit in the slot its id names");
    }
    if (live != liveObjects_) return "the live object count differs from the objects in the slots";
    for (uint32_t index : freeSlots_)
        if (index >= slots_.size() || slots_[index].object) return "a free slot holds an object";
    return {};
}

std::string Scene::ValidateHierarchy() const {
    size_t parentless = 0;
    for (const Slot& slot : slots_) {
        if (!slot.object) continue;
        const Transform& transform = slot.object->transform_;
        if (!transform.parent_) ++parentless;
        for (const Transform* child : transform.children_)
            if (child->parent_ != &transform)
                return ObjectFault(*slot.object, "lists a child that has another parent");
    }
    // Equal counts, together with the loop below, make the two sets the same: each root must be
    // live and parentless, and strictly rising generations rule out a root listed twice.
    if (parentless != roots_.size()) return "the roots list differs from the objects without a parent";
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (Resolve(roots_[i]->id_) != roots_[i]) return "a root is not a live object of this scene";
        if (roots_[i]->transform_.parent_)
            return ObjectFault(*roots_[i], "is listed as a root but has a parent");
        // Generations serve as creation order across all slots: roots with generations 5, 9, 7
        // fail at the third.
        if (i > 0 && roots_[i - 1]->id_.generation >= roots_[i]->id_.generation)
            return "the roots are out of creation order";
    }
    return {};
}

std::string Scene::ValidateComponents() const {
    size_t owned = 0;
    for (const Slot& slot : slots_)
        if (slot.object) owned += slot.object->components_.size();
    if (owned != components_.size()) return "the component list differs from the objects' components";
    auto registered = [this](const Component* component) {
        const GameObject& owner = component->GetGameObject();
        if (Resolve(owner.id_) != &owner) return false;
        return std::any_of(owner.components_.begin(), owner.components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    };
    if (!std::all_of(components_.begin(), components_.end(), registered))
        return "a listed component is not held by a live object";
    // Needs gap-free lists, since registered dereferences each entry: a list with a null left by a
    // re-enabled component must be closed up first, as the frame's destruction does.
    for (const auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_, &pendingStart_}) {
        if (!std::all_of(list->begin(), list->end(), registered))
            return "a per-frame list holds a component no live object holds";
    }
    return {};
}

std::string Scene::Validate() const {
    // The braces run all three passes before the loop looks at the first result, so a later pass
    // also runs over a scene the first one found faulty.
    for (std::string fault : {ValidateSlots(), ValidateHierarchy(), ValidateComponents()})
        if (!fault.empty()) return fault;
    return {};
}

} // namespace zc
