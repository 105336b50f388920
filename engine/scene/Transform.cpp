// Transform math and hierarchy edits.
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zc {

namespace {

// The rotations that SetRotation's general path below a parent turned exactly by the identity
// hands back unchanged: that parent's inverse is (1, -0, -0, -0), and its product with a rotation
// free of -0 and non-finite parts adds only zeros to each part.
bool PassesIdentityUnchanged(glm::quat q) {
    using detail::FiniteNotNegativeZero;
    return FiniteNotNegativeZero(q.w) && FiniteNotNegativeZero(q.x) && FiniteNotNegativeZero(q.y) &&
           FiniteNotNegativeZero(q.z);
}

bool IsIdentity(glm::quat q) {
    static const glm::quat identity(1, 0, 0, 0);
    return std::memcmp(&q, &identity, sizeof q) == 0;
}

} // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz; // z first, then x, then y
}

glm::vec3 QuatToEuler(glm::quat q) {
    // Inverse of EulerToQuat (y * x * z order), angles in [0, 360).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0) deg[i] += 360.0f;
    }
    return deg;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

[[gnu::noinline]] void Transform::MarkChildrenMoved() {
    for (Transform* child : children_)
        child->MarkMoved();
}

void Transform::MarkSubtreeStale() {
    staleness_ = Staleness::Full;
    inverseStale_ = true;
    positionStale_ = true;
    axesCacheStale_ = true;
    for (Transform* child : children_)
        child->MarkWorldStale();
}

const glm::mat4& Transform::RefreshWorld() const {
    // translate * rotate * scale, written out: the rotation's columns scaled, the position last.
    if (staleness_ == Staleness::Full) {
        glm::mat4 local = glm::mat4_cast(localRotation_);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale_[axis];
        local[3] = glm::vec4(localPosition_, 1);
        world_ = parent_ ? parent_->World() * local : local;
    } else if (parent_) {
        // Only the translation column moved; the same sums as the full product gives for it.
        const glm::mat4& p = parent_->World();
        world_[3] = p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3] * 1.0f;
    } else {
        world_[3] = glm::vec4(localPosition_, 1);
    }
    staleness_ = Staleness::Fresh;
    worldIdentity_ = Identity::Unknown;
    return world_;
}

bool Transform::CheckWorldIdentity() const {
    static const glm::mat4 identity(1);
    const glm::mat4& world = World();
    worldIdentity_ = std::memcmp(&world, &identity, sizeof world) == 0 ? Identity::Yes : Identity::No;
    return worldIdentity_ == Identity::Yes;
}

// Roots cache their local values too: the marking walks rely on every read clearing a flag.
void Transform::RefreshPosition() const {
    position_ = parent_ ? glm::vec3(parent_->World() * glm::vec4(localPosition_, 1)) : localPosition_;
    positionStale_ = false;
}

void Transform::RefreshAxesCache() const {
    rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
    lossyScale_ = parent_ ? parent_->LossyScale() * localScale_ : localScale_;
    axesCacheStale_ = false;
}

const glm::mat4& Transform::RefreshInverse() const {
    worldInverse_ = glm::inverse(World());
    inverseStale_ = false;
    return worldInverse_;
}

// Where the inline test cannot tell: the parent is stale or not yet checked for the identity.
void Transform::SetPositionThroughParent(glm::vec3 position) {
    if (parent_ && parent_->WorldIsIdentity() && detail::PassesIdentityUnchanged(position)) {
        PlaceAtItself(position);
        return;
    }
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    // Most parents are not turned (pool groups, the chain, the hero): then the product is skipped.
    if (parent_ && !(IsIdentity(parent_->Rotation()) && PassesIdentityUnchanged(rotation)))
        rotation = glm::inverse(parent_->Rotation()) * rotation;
    SetLocalRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

void Transform::Rotate(glm::vec3 degrees) {
    SetLocalRotation(localRotation_ * EulerToQuat(degrees));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    HierarchyChanged();
    parent_ = nullptr;
    MarkWorldStale();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    ZC_CHECK_OR_RETURN(parent != this, "SetParent: an object cannot be its own parent");
    ZC_CHECK_OR_RETURN(
        !parent || !parent->IsChildOf(*this),
        "SetParent: the new parent sits below this object, a cycle; move that descendant out first");
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    const bool wasRoot = !parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Moved under an object marked for destruction: it goes at the end of the frame with its new
    // parent, so it reads as destroyed from now on, as the parent's other descendants do.
    if (parent_ && parent_->owner_->IsDestroyed()) owner_->GetScene().MarkDestroyed(*owner_);
    HierarchyChanged();
    if (wasRoot != !parent_) owner_->GetScene().RootChanged(*owner_);
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1);
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        MarkWorldStale();
    }
    owner_->GetScene().RefreshActivity(*owner_);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

std::string Transform::Path() const {
    std::string path = owner_->Name();
    for (const Transform* t = parent_; t; t = t->parent_)
        path = t->owner_->Name() + "/" + path;
    return path;
}

} // namespace zc
