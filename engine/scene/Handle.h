// Generation-checked handles to scene objects and components.
//
// A handle never dangles: once its object has been destroyed (at the end of the
// frame of Destroy), Get() answers null. Generations come from one process-wide
// counter, so a handle from an earlier scene never matches an object of a new one.
#pragma once

#include <cstdint>
#include <functional>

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

    /// The object while it exists, otherwise null.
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
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    ComponentRef(T* component);

    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentRef& other) const { return owner_ == other.owner_ && serial_ == other.serial_; }
    GameObjectRef Owner() const { return owner_; }

private:
    GameObjectRef owner_;
    uint64_t serial_ = 0;
    T* pointer_ = nullptr;
};

} // namespace zc

template <>
struct std::hash<zc::GameObjectRef> {
    size_t operator()(const zc::GameObjectRef& ref) const noexcept {
        return static_cast<size_t>((static_cast<uint64_t>(ref.Id().index) << 32) ^ ref.Id().generation);
    }
};
