// Generation-checked handles to scene objects and components.
//
// A handle never dangles: once its object has been destroyed (at the end of the
// frame of Destroy), Get() answers null. Generations come from one process-wide
// counter, so a handle from an earlier scene never matches an object of a new one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zc {

class GameObject;
class Component;

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 is the null id

    bool IsNull() const { return generation == 0; }
    bool operator==(const ObjectId&) const = default;
};

/// Handle to a GameObject.
class GameObjectRef {
public:
    GameObjectRef() = default;
    GameObjectRef(std::nullptr_t) {}
    GameObjectRef(const GameObject* object);
    explicit GameObjectRef(ObjectId id) : id_(id) {}

    /// The object while it exists, otherwise null (inline: handles are read in every hot loop).
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }

    /// Identity comparison (two handles to the same object are equal, also after it is gone).
    bool operator==(const GameObjectRef& other) const { return id_ == other.id_; }

private:
    ObjectId id_;
};

/// Handle to a component of type T (T derives from Component).
template <class T> class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    ComponentRef(T* component);

    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentRef& other) const {
        return owner_ == other.owner_ && serial_ == other.serial_;
    }
    GameObjectRef Owner() const { return owner_; }

private:
    GameObjectRef owner_;
    uint64_t serial_ = 0;
    T* pointer_ = nullptr;
};

namespace detail {

/// One entry of a scene's object table: the object and the generation a handle must match.
struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 0;
};

/// The object table of the current scene (kept by Scene), null while there is none.
inline const std::vector<ObjectSlot>* currentObjects = nullptr;

} // namespace detail

inline GameObject* GameObjectRef::Get() const {
    const std::vector<detail::ObjectSlot>* slots = detail::currentObjects;
    if (id_.IsNull() || !slots || id_.index >= slots->size()) return nullptr;
    const detail::ObjectSlot& slot = (*slots)[id_.index];
    return slot.generation == id_.generation ? slot.object.get() : nullptr;
}

} // namespace zc

template <> struct std::hash<zc::GameObjectRef> {
    size_t operator()(const zc::GameObjectRef& ref) const noexcept {
        return static_cast<size_t>((static_cast<uint64_t>(ref.Id().index) << 32) ^ ref.Id().generation);
    }
};
