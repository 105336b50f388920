// A fast dynamic_cast from Component to any class, for the per-frame lookups
// (GetComponent, FindObjectOfType, the UI and animation walks). Each concrete
// component class gets a dense index when it is registered for templates or its
// first instance is attached, whichever comes first; per
// target class the answer for that index (castable, and the pointer offset) is
// worked out once with dynamic_cast and remembered. The offset of a base inside
// a complete object of one class is fixed, so the remembered answer stays true.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace zc {

namespace detail {

/// The dense index of a concrete component class (the same for every instance; GameObject.cpp).
/// Registered classes take theirs at registration, the others when their first instance is attached.
uint32_t ConcreteTypeIndex(std::type_index type);
/// How many classes have an index so far.
uint32_t ConcreteTypeCount();

struct CastAnswer {
    enum class Kind : uint8_t { Unknown, No, Yes } kind = Kind::Unknown;
    std::ptrdiff_t offset = 0; // from the Component subobject to the target subobject
};

/// Per target class, by concrete class index (constant-initialised: no guard on the hot path).
template <class T> inline std::vector<CastAnswer> castAnswers;

/// The first cast of a concrete class to T: asks dynamic_cast and remembers the answer.
template <class T> [[gnu::noinline]] T* FirstCast(Component* component) {
    std::vector<CastAnswer>& answers = castAnswers<T>;
    uint32_t index = component->TypeIndex();
    // Sized for every class indexed so far (all registered ones among them), so a table grows only
    // for a class first seen later, not for each class the game meets mid-battle.
    if (index >= answers.size()) answers.resize(std::max<size_t>(index + 1, ConcreteTypeCount()));
    T* typed = dynamic_cast<T*>(component);
    answers[index].kind = typed ? CastAnswer::Kind::Yes : CastAnswer::Kind::No;
    answers[index].offset = typed ? reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(component) : 0;
    return typed;
}

} // namespace detail

/// dynamic_cast<T*>(component), remembered per concrete class; null for null.
template <class T> T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    const std::vector<detail::CastAnswer>& answers = detail::castAnswers<T>;
    uint32_t index = component->TypeIndex();
    if (index >= answers.size() || answers[index].kind == detail::CastAnswer::Kind::Unknown) {
        return detail::FirstCast<T>(component);
    }
    const detail::CastAnswer& answer = answers[index];
    return answer.kind == detail::CastAnswer::Kind::Yes
               ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset)
               : nullptr;
}
template <class T> const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

} // namespace zc
