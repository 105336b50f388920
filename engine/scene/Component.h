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

#include <cstddef>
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

    /// Components live in recycled memory (RecycledMemory): a destroyed one's block serves the next
    /// of its size.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const { return *transform_; }
    /// Stable over the component's life; used by handles.
    uint64_t Serial() const { return serial_; }
    /// A new serial, the one a component made now would get: a pooled component taken back as a new
    /// one. Handles to it read null from then on; lists ordered by serial must take it out before and
    /// put it back after. Only while its object is inactive (drawables are ordered by serial).
    void RenewSerial();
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

    // Lifecycle hooks. The scene calls the per-frame ones, and OnBecameInvisible headless, only on
    // components whose class overrides them (AddComponent reads that from the class).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Events.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnBecameInvisible() {}
    /// Immediate-mode debug UI pass (the platform may run several per frame).
    virtual void OnGUI() {}
    /// A named event from an animation of this object (strike, end, ...). Return true if handled.
    virtual bool OnAnimationEvent(std::string_view name) { return false; }

private:
    friend class GameObject;
    friend class Scene;

    /// Hooks a class may override, as bits of overrides_.
    enum Hook : uint8_t {
        FixedUpdateHook = 1,
        UpdateHook = 2,
        LateUpdateHook = 4,
        OnGUIHook = 8,
        BecameInvisibleHook = 16
    };

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr; // its object's, held here so that the hot accessor needs no GameObject
    uint64_t serial_ = 0;
    uint32_t typeIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool resuming_ = false;      // re-enabled after frame calls: waits in pendingStart_, Start not run again
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool removed_ = false;  // taken out of the scene, freed at the next compaction
    uint8_t overrides_ = 0; // Hook bits: the hooks the concrete class overrides
};

} // namespace zc
