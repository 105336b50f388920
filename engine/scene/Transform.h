// Position, rotation and scale of a scene object in 3D, with its place in the
// hierarchy. The renderer draws the XY projection of the world transform.
// The local-to-world matrix is cached: any local edit or re-parenting marks the
// transform and its descendants stale, and the next read recomputes it from the parent's.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zc {

class GameObject;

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
        if (!same) MarkWorldStale();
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
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;
    glm::mat4 LocalToWorld() const { return worldStale_ ? RefreshWorld() : world_; }
    /// Cached like LocalToWorld: children placed in world space (SetPosition) ask their parent for it.
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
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
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by a path of child names ("Panel/Sign"); null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    /// Names from the root down, joined by '/'.
    std::string Path() const;
    /// Changes whenever a transform anywhere gains, loses or reorders children (caches of tree walks key on it).
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    friend class Scene;
    static void HierarchyChanged() { ++hierarchyVersion_; }
    static inline uint64_t hierarchyVersion_ = 1;
    void DetachFromParent();
    /// A stale transform has only stale descendants, so the walk stops at the first stale one.
    void MarkWorldStale() {
        if (!worldStale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    const glm::mat4& RefreshWorld() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    mutable glm::mat4 world_{1};
    mutable glm::mat4 worldInverse_{1};
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true; // true whenever worldStale_ is

};

/// Euler degrees (z, then x, then y) to a rotation and back.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat rotation);

} // namespace zc
