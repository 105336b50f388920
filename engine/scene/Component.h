// The base of every behaviour attached to a scene object, with the lifecycle
// the engine calls:
//   Awake, OnEnable      at creation (when the object is active), in component order
//   Start                before the component's first Update (and first FixedUpdate)
//   FixedUpdate          each fixed step (50 Hz of scaled time)
//   Update, LateUpdate   each frame while active and enabled
//   OnDisable            on deactivation (of the component or an ancestor object)
//   OnDestroy            at the end of the frame of Destroy
// plus event callbacks (trigger contacts, focus, becoming invisible, debug UI).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Coroutine.h"
#include "engine/scene/Handle.h"

namespace zc {

class Collider2D;
class GameObject;
class Scene;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    /// Stable over the component's life; used by handles.
    uint64_t Serial() const { return serial_; }
    /// The dense index of its concrete class (ComponentCast keys its answers by it).
    uint32_t TypeIndex() const { return typeIndex_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy and not destroyed.
    inline bool IsActiveAndEnabled() const; // defined in GameObject.h: hot loops want it inline
    bool IsDestroyed() const { return destroyed_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    /// Runs the routine up to its first wait; later steps follow each frame.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Lifecycle hooks. The per-frame ones, reached here, tell the scene that the class does
    // not override them, and the scene stops calling them (so an override must not call these).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { idleCalls_ |= IdleFixedUpdate; }
    virtual void Update() { idleCalls_ |= IdleUpdate; }
    virtual void LateUpdate() { idleCalls_ |= IdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Events.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    /// Headless, the renderer tests only the objects with a component that overrides this.
    virtual void OnBecameInvisible() {}
    /// Immediate-mode debug UI pass (the platform may run several per frame).
    virtual void OnGUI() { idleCalls_ |= IdleOnGUI; }
    /// A named event from an animation of this object (strike, end, ...). Return true if handled.
    virtual bool OnAnimationEvent(std::string_view name) { return false; }

private:
    friend class GameObject;
    friend class Scene;

    enum IdleCall : uint8_t { IdleFixedUpdate = 1, IdleUpdate = 2, IdleLateUpdate = 4, IdleOnGUI = 8 };

    GameObject* gameObject_ = nullptr;
    uint64_t serial_ = 0;
    uint32_t typeIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool removed_ = false; // taken out of the scene, freed at the next compaction
    bool hearsBecameInvisible_ = false; // the class overrides OnBecameInvisible
    uint8_t idleCalls_ = 0; // IdleCall bits: per-frame calls the class leaves to this base
};

} // namespace zc
