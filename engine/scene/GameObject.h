// A scene object: name, tag, physics layer, active flag, transform and components.
// Created and destroyed only through the Scene; held across frames by GameObjectRef.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace zc {

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_.assign(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_.assign(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0 to 31.
    int Layer() const { return layer_; }
    /// layer: 0..31, a bit of the physics queries' 32-bit masks.
    void SetLayer(int layer) {
        ZC_CHECK_OR_RETURN(layer >= 0 && layer < 32, "SetLayer: a layer is a bit of a 32-bit mask, 0..31");
        layer_ = layer;
    }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Enables or disables the object and, through the hierarchy, its descendants.
    void SetActive(bool active);
    /// Marked by Destroy, on the object and all its descendants (also on one moved under a marked
    /// object later); the object stays readable until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }
    ObjectId Id() const { return id_; }
    GameObjectRef Ref() const { return GameObjectRef(id_); }

    /// Adds a component. On an active object outside a template build, Awake and
    /// OnEnable run before this returns.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->overrides_ = OverriddenHooks<T>();
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    /// The first component of type T (or derived from it), not destroyed.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* typed = ComponentCast<T>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* typed = ComponentCast<T>(c.get())) out.push_back(typed);
        }
        return out;
    }
    /// Depth first, this object first; inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Makes room for count components in all (a template knows how many it adds).
    void ReserveComponents(size_t count) { components_.reserve(count); }
    /// Whether a live component of this object overrides OnBecameInvisible.
    bool HearsBecameInvisible() const {
        for (const auto& c : components_) {
            if ((c->overrides_ & Component::BecameInvisibleHook) && !c->IsDestroyed()) return true;
        }
        return false;
    }

    /// Ends a listener registration when this object is destroyed.
    void UnRegisterOnDestroy(Unregister registration) { onDestroy_.push_back(std::move(registration)); }

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string_view name);

    void AttachComponent(std::unique_ptr<Component> component);
    /// The Component::Hook bits of the hooks class T overrides: a hook T only inherits names
    /// Component's own member.
    template <class T> static constexpr uint8_t OverriddenHooks() {
        using Hook = void (Component::*)();
        auto bit = [](bool inherited, Component::Hook hook) { return inherited ? 0 : hook; };
        return bit(std::is_same_v<decltype(&T::FixedUpdate), Hook>, Component::FixedUpdateHook) |
               bit(std::is_same_v<decltype(&T::Update), Hook>, Component::UpdateHook) |
               bit(std::is_same_v<decltype(&T::LateUpdate), Hook>, Component::LateUpdateHook) |
               bit(std::is_same_v<decltype(&T::OnGUI), Hook>, Component::OnGUIHook) |
               bit(std::is_same_v<decltype(&T::OnBecameInvisible), Hook>, Component::BecameInvisibleHook);
    }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* c : GetComponents<T>())
            out.push_back(c);
        for (Transform* child : transform_.Children()) {
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    Scene* scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool madeAhead_ = false; // built inactive for a pool, not active since (Scene::MarkMadeAhead)
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Unregister> onDestroy_;
};

/// Ties a registration to the object: it ends when the object is destroyed.
inline Unregister UnRegisterWhenGameObjectDestroyed(Unregister registration, GameObject& object) {
    object.UnRegisterOnDestroy(registration);
    return registration;
}
/// The same, tied to the component's object.
inline Unregister UnRegisterWhenGameObjectDestroyed(Unregister registration, Component& component) {
    return UnRegisterWhenGameObjectDestroyed(std::move(registration), component.GetGameObject());
}

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy() && !gameObject_->IsDestroyed();
}

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T> ComponentRef<T>::ComponentRef(T* component) {
    if (!component) return;
    owner_ = GameObjectRef(&component->GetGameObject());
    serial_ = component->Serial();
    pointer_ = component;
}

template <class T> T* ComponentRef<T>::Get() const {
    GameObject* owner = owner_.Get();
    if (!owner) return nullptr;
    for (const auto& c : owner->Components()) {
        if (c->Serial() == serial_) return pointer_;
    }
    return nullptr;
}

} // namespace zc
