// The scene's 2D physics: moves bodies each fixed step, reports trigger contacts
// as they start and answers overlap-circle and ray queries.
//
// Add it once: scene.AddSystem<PhysicsWorld>(). Colliders and bodies join it while
// they are active and enabled. A pair of colliders reports OnTriggerEnter2D (to every
// active component of both objects) on the step it starts overlapping when at least
// one of them is a trigger and at least one is attached to a non-static Rigidbody2D.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/KeyTable.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace zc {

class Collider2D;
class Rigidbody2D;

/// Bit n selects layer n.
constexpr int32_t AllLayers = -1;
constexpr int32_t LayerBit(int layer) {
    return static_cast<int32_t>(1u << layer);
}

struct RaycastHit2D {
    Collider2D* collider;
    /// Where the ray enters the shape (the origin when it starts inside).
    glm::vec2 point;
    glm::vec2 normal;
    float distance;
};

struct PhysicsWorldDef {
    /// Grid cell size of the queries in world units: about the size of a typical shape.
    float cellSize = 4;
};

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(PhysicsWorldDef def = {});

    void OnFixedStep(Scene& scene, float dt) override;

    /// Colliders meeting the circle, nearest centre first. Pointers stay valid until the end of the frame.
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int32_t layerMask = AllLayers);
    /// Colliders along the ray (any non-zero direction) within distance, nearest hit first.
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         int32_t layerMask = AllLayers);
    /// The same queries into a vector the caller keeps (emptied first): no allocation once it has grown.
    void OverlapCircleAll(glm::vec2 center, float radius, int32_t layerMask, std::vector<Collider2D*>& out);
    void RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int32_t layerMask,
                    std::vector<RaycastHit2D>& out);
    /// Re-reads every collider's transform. Queries see the transforms of the last fixed step (or of
    /// the frame's first query, or of the last collider enabled or disabled); call this after moving
    /// objects when a query in the same frame must see the move.
    void SyncTransforms();
    /// Makes room for this many colliders in play at once, their contacts and the query grid over
    /// them, so that steps and queries allocate nothing until play goes beyond it.
    void Reserve(size_t colliders);
    /// Pairs overlapping at the last step.
    size_t ContactCount() const { return lastTouching_.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    /// A registered collider, kept in its slot (Collider2D::slot_) from step to step and
    /// updated in place by each read.
    struct Proxy {
        Collider2D* collider; // null while the slot is free
        uint64_t activation;
        Shape2D shape;
        const Rigidbody2D* body; // attached body, null for static colliders
        bool plainCircle;        // a CircleCollider2D itself, not a class derived from it
    };
    /// A pair by its colliders' activations, lower first; a re-enabled collider makes new pairs.
    struct PairKey {
        uint64_t low, high;
        auto operator<=>(const PairKey&) const = default;
        friend uint64_t KeyHash(const PairKey& key) { return key.low ^ (key.high * 0xC2B2AE3D27D4EB4Full); }
    };
    struct Started {
        PairKey key;
        ComponentRef<Collider2D> a, b;
    };
    struct Touching {
        PairKey key;
        uint32_t low, high; // proxy slots
    };
    /// A proxy's place in the contact sweep, with the flags the pair filter reads first.
    struct Swept {
        SweepBox box; // SweepBox::Idle() while its collider is out of play or has no place
        uint32_t proxy;
        bool moving; // on a non-static body
        bool trigger;
    };
    /// A collider met by an overlap query.
    struct Found {
        float distanceSq;
        const Proxy* proxy;
    };
    /// Kept between steps so that a step allocates nothing once they have grown.
    struct Scratch {
        std::vector<Touching> touching;
        std::vector<Touching> begun;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    /// Takes in colliders and bodies enabled before the world was added to the scene.
    void Adopt(Scene& scene);
    /// Drops the cached body of every collider on the object and below it.
    static void ForgetBodiesUnder(const Transform& transform);
    /// The collider's nearest body in play, from its cache while that holds.
    const Rigidbody2D* BodyOf(Collider2D& collider) const;
    /// The first body in play (in registry order) on the object or its nearest ancestor with one.
    const Rigidbody2D* NearestBody(const Transform& from) const;
    void MoveBodies(float dt);
    /// Reads every collider's shape and sorts them for the sweep.
    void ReadColliders();
    /// Sweeps along the longer side of the field from the next read when it is clearly the other one.
    void ChooseSweepAxis();
    /// Reads the colliders again when stale and builds the grid over them when not yet built.
    void PrepareQuery();
    /// Finds this step's contacts; the ones that began are left in started_.
    void UpdateContacts();
    /// Empties the pair table with room for at least `room` pairs and puts the last step's pairs back.
    void RebuildContacts(size_t room);
    void Dispatch(const std::vector<Started>& started);

    BroadPhase grid_; // for queries only, built by the first one after a read
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Proxy> proxies_; // by slot
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> releasedSlots_; // freed since the last read, which drops their sweep entries
    /// Every registered collider, sorted by the low edge along sweepAxis_ at the last read (so the
    /// next sort has little to do): the placed ones first, then the idle ones, then those added since.
    std::vector<Swept> swept_;
    size_t placed_ = 0; // how many of swept_ took part in the last read
    /// Pairs seen since the table was last rebuilt, each with the number of the last step it overlapped
    /// at; rebuilt from lastTouching_ when full.
    KeyTable<PairKey> contacts_;
    uint32_t contactStep_ = 0;
    std::vector<Touching> lastTouching_; // the pairs overlapping at the last step
    std::vector<uint32_t> candidates_;
    std::vector<Aabb2D> bounds_;
    std::vector<Started> started_;
    std::vector<Found> found_; // OverlapCircleAll's, reused
    Scratch scratch_;
    uint64_t nextActivation_ = 1;
    bool adopted_ = false;
    bool stale_ = true;
    bool gridBuilt_ = false;
    int sweepAxis_ = 1;
    uint32_t reads_ = 0;
    int syncedFrame_ = -1;
};

/// The physics world of a component's scene, or null when the scene has none.
PhysicsWorld* PhysicsWorldOf(const Component& component);

} // namespace zc
