// Scene objects, components and handles.
#include "engine/scene/GameObject.h"

#include "engine/scene/ComponentCast.h"
#include "engine/scene/RecycledMemory.h"
#include "engine/scene/Scene.h"

#include <typeindex>
#include <unordered_map>

namespace zc {

namespace {

// The first serial is 1, which leaves 0 unused; later calls give larger numbers.
uint64_t NextComponentSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

} // namespace

namespace {

// Built on first use, so classes can be indexed at any point of start-up.
std::unordered_map<std::type_index, uint32_t>& ConcreteTypeIndices() {
    static std::unordered_map<std::type_index, uint32_t> indices;
    return indices;
}

} // namespace

uint32_t detail::ConcreteTypeIndex(std::type_index type) {
    auto& indices = ConcreteTypeIndices();
    // The new index is the map's size before the insertion: 0 for the first class, 1 for the
    // second. A known class keeps its own, and since nothing is erased the indices have no gaps.
    auto [it, added] = indices.try_emplace(type, static_cast<uint32_t>(indices.size()));
    return it->second;
}

uint32_t detail::ConcreteTypeCount() {
    return static_cast<uint32_t>(ConcreteTypeIndices().size());
}

// A null object gives a default id.
GameObjectRef::GameObjectRef(const GameObject* object) : id_(object ? object->Id() : ObjectId{}) {}

GameObject::GameObject(Scene& scene, std::string_view name)
    : scene_(&scene), name_(name), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The flag changes before the scene is told, so the refresh sees the new state.
    activeSelf_ = active;
    scene_->RefreshActivity(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    c.transform_ = &transform_;
    c.serial_ = NextComponentSerial();
    // typeid on the reference gives the concrete class, not Component; ComponentCast looks its
    // answers up by this index.
    c.typeIndex_ = detail::ConcreteTypeIndex(typeid(c));
    components_.push_back(std::move(component));
    // Comes last, so the scene receives a component whose owner, transform, serial and type index
    // are already set.
    scene_->RegisterComponent(c);
}

// Derived classes inherit this, so size is that of the concrete class being created.
void* Component::operator new(size_t size) {
    return RecycledMemory::Take(size);
}

void Component::operator delete(void* block, size_t size) {
    RecycledMemory::Give(block, size);
}

void Component::RenewSerial() {
    // The component now counts as newer than those numbered before this call.
    serial_ = NextComponentSerial();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->GetScene().ComponentEnabledChanged(*this);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    // This component is passed along as the routine's owner, which is how StopAllCoroutines can
    // pick out its routines.
    return gameObject_->GetScene().StartCoroutine(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
    gameObject_->GetScene().StopCoroutine(id);
}

void Component::StopAllCoroutines() {
    gameObject_->GetScene().StopCoroutinesOf(*this);
}

} // namespace zc
