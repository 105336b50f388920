// Position, rotation and scale of a scene object in 3D, with its place in the
// hierarchy. The renderer draws the XY projection of the world transform.
// The local-to-world matrix, world position, rotation and scale are cached: a local edit or
// re-parenting marks the transform and its descendants stale, and the next read recomputes
// from the parent's. A moved transform keeps its own and its descendants' axes columns.
#pragma once

#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zc {

class GameObject;

namespace detail {

inline uint32_t FloatBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}
inline bool FiniteNonZero(float f) {
    return (FloatBits(f) & 0x7fffffffu) - 1 < 0x7f7fffffu;
}
inline bool FiniteNotNegativeZero(float f) {
    return (FloatBits(f) & 0x7f800000u) != 0x7f800000u && FloatBits(f) != 0x80000000u;
}
/// The points that SetPosition's general path below an identity parent hands back unchanged:
/// the parent's inverse (glm's has -0 entries) times such a point adds only zeros to each of its
/// coordinates. Zeros in x or y, a -0 in z and non-finite values can come out changed.
inline bool PassesIdentityUnchanged(glm::vec3 p) {
    return FiniteNonZero(p.x) && FiniteNonZero(p.y) && FiniteNotNegativeZero(p.z);
}

} // namespace detail

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner_; }

    // Local values, relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition_; }
    // Setting the value already held keeps the cache: many set the same value every frame.
    void SetLocalPosition(glm::vec3 position) {
        bool same = position == localPosition_;
        localPosition_ = position;
        if (!same) MarkMoved();
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation) {
        bool same = rotation == localRotation_;
        localRotation_ = rotation;
        if (!same) MarkWorldStale();
    }
    /// Degrees; the rotation order is z, then x, then y (the usual one of component engines).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) {
        bool same = scale == localScale_;
        localScale_ = scale;
        if (!same) MarkWorldStale();
    }

    // World values.
    glm::vec3 Position() const {
        if (positionStale_) RefreshPosition();
        return position_;
    }
    /// Inline for the pooled objects below identity groups, which move every frame.
    void SetPosition(glm::vec3 position) {
        if (parent_ && parent_->staleness_ == Staleness::Fresh && parent_->worldIdentity_ == Identity::Yes &&
            detail::PassesIdentityUnchanged(position))
            PlaceAtItself(position);
        else
            SetPositionThroughParent(position);
    }
    glm::quat Rotation() const {
        if (axesCacheStale_) RefreshAxesCache();
        return rotation_;
    }
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const {
        if (axesCacheStale_) RefreshAxesCache();
        return lossyScale_;
    }
    glm::mat4 LocalToWorld() const { return World(); }
    /// Cached like LocalToWorld: children placed in world space (SetPosition) ask their parent for it.
    glm::mat4 WorldToLocal() const { return Inverse(); }
    glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(World() * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const {
        return glm::vec3(Inverse() * glm::vec4(world, 1));
    }
    /// The world directions of the local x and y axes.
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    /// Rotates by Euler degrees in local space.
    void Rotate(glm::vec3 degrees);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    /// Makes room for count children in all (a template knows how many it adds).
    void ReserveChildren(size_t count) { children_.reserve(count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a path of child names ("Panel/Sign"); null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    /// Names from the root down, joined by '/'.
    std::string Path() const;
    /// Changes whenever a transform anywhere gains, loses or reorders children (caches of tree walks key on
    /// it).
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    friend class Scene;
    static void HierarchyChanged() { ++hierarchyVersion_; }
    static inline uint64_t hierarchyVersion_ = 1;
    void DetachFromParent();
    /// How much of the world matrix must be recomputed. A transform is never less stale than
    /// its parent, so the marking walks stop at the first descendant already as stale.
    enum class Staleness : uint8_t { Fresh, Translation, Full };
    /// A cache read on a stale transform (its position, say) leaves it stale but no longer fully
    /// invalid, so the walks stop only where every cache they clear is already clear: such a
    /// transform has had nothing below it refreshed, since refreshing a child refreshes it first.
    /// After a local move: only the translation column of this and every descendant changes.
    void MarkMoved() {
        if (staleness_ != Staleness::Fresh && positionStale_) return;
        if (staleness_ == Staleness::Fresh) staleness_ = Staleness::Translation;
        inverseStale_ = true;
        positionStale_ = true;
        if (!children_.empty()) MarkChildrenMoved();
    }
    void MarkChildrenMoved(); // out of line: keeps the setters that mark small
    /// After a rotation, scale or parent change: everything below is recomputed.
    void MarkWorldStale() {
        if (staleness_ != Staleness::Full || !positionStale_ || !axesCacheStale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    const glm::mat4& World() const { return staleness_ == Staleness::Fresh ? world_ : RefreshWorld(); }
    /// Whether the world matrix is exactly the identity (pool groups and other holders at the origin).
    bool WorldIsIdentity() const {
        if (staleness_ == Staleness::Fresh && worldIdentity_ != Identity::Unknown)
            return worldIdentity_ == Identity::Yes;
        return CheckWorldIdentity();
    }
    bool CheckWorldIdentity() const;
    const glm::mat4& RefreshWorld() const;
    const glm::mat4& Inverse() const { return inverseStale_ ? RefreshInverse() : worldInverse_; }
    const glm::mat4& RefreshInverse() const;
    void RefreshPosition() const;
    void SetPositionThroughParent(glm::vec3 position);
    /// SetPosition below an identity parent: the local, world and matrix values are the point
    /// itself (what the general path and the next reads compute), so all three are set at once.
    void PlaceAtItself(glm::vec3 position) {
        SetLocalPosition(position);
        position_ = position;
        positionStale_ = false;
        if (staleness_ == Staleness::Translation) {
            world_[3] = glm::vec4(position, 1);
            staleness_ = Staleness::Fresh;
            worldIdentity_ = Identity::Unknown;
        }
    }
    void RefreshAxesCache() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    mutable glm::mat4 world_{1};
    mutable glm::mat4 worldInverse_{1};
    mutable glm::vec3 position_{0, 0, 0}; // world position, as the parent's matrix times the local one
    mutable glm::quat rotation_{1, 0, 0, 0};
    mutable glm::vec3 lossyScale_{1, 1, 1};
    mutable Staleness staleness_ = Staleness::Full;
    mutable bool inverseStale_ = true; // true whenever staleness_ is not Fresh
    mutable bool positionStale_ = true;
    mutable bool axesCacheStale_ = true; // rotation_ and lossyScale_
    enum class Identity : uint8_t { Unknown, No, Yes };
    mutable Identity worldIdentity_ =
        Identity::Unknown; // of world_, asked for on the first read after a refresh
};

/// Euler degrees (z, then x, then y) to a rotation and back.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat rotation);

} // namespace zc
