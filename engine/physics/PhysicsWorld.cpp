// Body movement, the per-step contact pass with its callbacks, and the queries.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace zc {

namespace {

bool OnLayers(const Collider2D& collider, int32_t layerMask) {
    int layer = collider.GetGameObject().Layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

/// Active, enabled and not marked for destruction (an ancestor's mark covers its descendants).
bool InPlay(const Component& component) {
    return component.IsActiveAndEnabled();
}

/// OnTriggerEnter2D on every active component of the object (not on ones added by these calls).
void SendTriggerEnter(GameObject& object, Collider2D& other) {
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count && i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (InPlay(component)) component.OnTriggerEnter2D(other);
    }
}

} // namespace

PhysicsWorld* PhysicsWorldOf(const Component& component) {
    return component.GetGameObject().GetScene().GetSystem<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(PhysicsWorldDef def) : grid_(def.cellSize) {}

void PhysicsWorld::Reserve(size_t colliders) {
    // A collider touches a few others at a time: room for four contacts each, and more for the
    // pairs that ended but stay in the table until it fills up.
    const size_t contacts = 4 * colliders;
    proxies_.reserve(colliders);
    swept_.reserve(colliders);
    freeSlots_.reserve(colliders);
    releasedSlots_.reserve(colliders);
    bounds_.reserve(colliders);
    candidates_.reserve(colliders);
    found_.reserve(colliders);
    for (std::vector<Touching>* pairs : {&scratch_.touching, &scratch_.begun, &lastTouching_})
        pairs->reserve(contacts);
    started_.reserve(contacts);
    if (contacts_.Room() < 2 * contacts) RebuildContacts(2 * contacts);
    grid_.Reserve(colliders);
    gridBuilt_ = false; // the grid's cell table was emptied
}

// Registry ------------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.activation_ != 0) return;
    collider.activation_ = nextActivation_++;
    collider.ForgetBody();
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<uint32_t>(proxies_.size()));
        proxies_.emplace_back();
    }
    collider.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    proxies_[collider.slot_] = {
        &collider, collider.activation_, {}, nullptr, typeid(collider) == typeid(CircleCollider2D)};
    swept_.push_back({SweepBox::Idle(), collider.slot_, false, false}); // sorts in at the next read
    stale_ = true;
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.activation_ == 0) return;
    proxies_[collider.slot_].collider = nullptr;
    releasedSlots_.push_back(collider.slot_); // reused once the next read has dropped its sweep entry
    collider.activation_ = 0;                 // its pairs no longer match anything
    stale_ = true;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    if (body.registered_) return;
    body.registered_ = true;
    body.registryIndex_ = bodies_.size();
    bodies_.push_back(&body);
    ForgetBodiesUnder(body.GetTransform());
    stale_ = true;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (!body.registered_) return;
    Rigidbody2D* last = bodies_.back();
    bodies_[body.registryIndex_] = last;
    last->registryIndex_ = body.registryIndex_;
    bodies_.pop_back();
    body.registered_ = false;
    // The moved body now comes earlier in registry order, which decides between two on one object.
    ForgetBodiesUnder(body.GetTransform());
    ForgetBodiesUnder(last->GetTransform());
    stale_ = true;
}

void PhysicsWorld::Adopt(Scene& scene) {
    if (adopted_) return;
    adopted_ = true;
    for (Collider2D* collider : scene.FindObjectsOfType<Collider2D>()) {
        if (collider->IsActiveAndEnabled()) Add(*collider);
    }
    for (Rigidbody2D* body : scene.FindObjectsOfType<Rigidbody2D>()) {
        if (body->IsActiveAndEnabled()) Add(*body);
    }
}

// Step ----------------------------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(Scene& scene, float dt) {
    Adopt(scene);
    MoveBodies(dt);
    ReadColliders();
    UpdateContacts();
    Dispatch(started_);
}

void PhysicsWorld::ForgetBodiesUnder(const Transform& transform) {
    for (const auto& component : transform.GetGameObject().Components()) {
        if (auto* collider = ComponentCast<Collider2D>(component.get())) collider->ForgetBody();
    }
    for (const Transform* child : transform.Children())
        ForgetBodiesUnder(*child);
}

const Rigidbody2D* PhysicsWorld::BodyOf(Collider2D& collider) const {
    const uint64_t version = Transform::HierarchyVersion();
    const Rigidbody2D* body = collider.body_;
    if (collider.bodyStamp_ == version && (!body || InPlay(*body))) return body;
    collider.body_ = NearestBody(collider.GetTransform());
    collider.bodyStamp_ = version;
    return collider.body_;
}

const Rigidbody2D* PhysicsWorld::NearestBody(const Transform& from) const {
    for (const Transform* t = &from; t; t = t->Parent()) {
        const Rigidbody2D* first = nullptr; // in registry order
        for (const auto& component : t->GetGameObject().Components()) {
            auto* body = ComponentCast<Rigidbody2D>(component.get());
            if (!body || !body->registered_ || !InPlay(*body)) continue;
            if (!first || body->registryIndex_ < first->registryIndex_) first = body;
        }
        if (first) return first;
    }
    return nullptr;
}

void PhysicsWorld::MoveBodies(float dt) {
    for (Rigidbody2D* body : bodies_) {
        if (body->velocity == glm::vec2(0) || body->IsStatic() || !InPlay(*body))
            continue; // most stand still
        Transform& transform = body->GetTransform();
        transform.SetPosition(transform.Position() + glm::vec3(body->velocity * dt, 0));
    }
}

void PhysicsWorld::SyncTransforms() {
    ReadColliders();
}

void PhysicsWorld::ReadColliders() {
    size_t kept = 0, placed = 0;
    for (Swept entry : swept_) {
        Proxy& proxy = proxies_[entry.proxy];
        if (!proxy.collider) continue; // removed since the last read
        Collider2D& collider = *proxy.collider;
        entry.box = SweepBox::Idle();
        if (InPlay(collider)) {
            // Nearly every collider is a circle: its shape inline, without the virtual call.
            proxy.shape = proxy.plainCircle ? static_cast<const CircleCollider2D&>(collider).CircleShape()
                                            : collider.WorldShape();
            Aabb2D box = proxy.shape.Bounds();
            if (box.Finite()) {
                proxy.body = BodyOf(collider);
                entry = {SweepBox::Of(box, sweepAxis_), entry.proxy, proxy.body && !proxy.body->IsStatic(),
                         collider.isTrigger};
                ++placed;
            }
        }
        swept_[kept++] = entry;
    }
    swept_.resize(kept);
    placed_ = placed;
    freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
    releasedSlots_.clear();
    SortForSweep(swept_); // the idle ones go last
    ChooseSweepAxis();
    gridBuilt_ = false;
    stale_ = false;
    syncedFrame_ = Time::FrameCount();
}

void PhysicsWorld::ChooseSweepAxis() {
    // The field changes shape slowly: a look every few reads is enough, and the pairs found do
    // not depend on the axis.
    if (++reads_ % 8 != 0 || placed_ == 0) return;
    // The field the placed boxes cover, along the sweep (sorted: the first low edge is the lowest)
    // and across it.
    float alongHigh = swept_[0].box.max, crossLow = swept_[0].box.crossMin,
          crossHigh = swept_[0].box.crossMax;
    for (size_t i = 1; i < placed_; ++i) {
        const SweepBox& box = swept_[i].box;
        alongHigh = std::max(alongHigh, box.max);
        crossLow = std::min(crossLow, box.crossMin);
        crossHigh = std::max(crossHigh, box.crossMax);
    }
    // Fewer boxes overlap along the longer side; the margin keeps a square field from
    // turning the sweep (and a full re-sort) every step.
    if (crossHigh - crossLow > (alongHigh - swept_[0].box.min) * 1.25f) sweepAxis_ = 1 - sweepAxis_;
}

void PhysicsWorld::PrepareQuery() {
    if (stale_ || syncedFrame_ != Time::FrameCount()) SyncTransforms();
    if (gridBuilt_) return;
    // Bounds again rather than kept from the read: most steps have no query. The grid's ids are
    // places in the sweep.
    bounds_.clear();
    for (size_t i = 0; i < placed_; ++i)
        bounds_.push_back(proxies_[swept_[i].proxy].shape.Bounds());
    grid_.Build(bounds_);
    gridBuilt_ = true;
}

void PhysicsWorld::UpdateContacts() {
    std::vector<Touching>& current = scratch_.touching;
    current.clear();
    SweepPairs(swept_, [&](size_t x, size_t y) {
        const Swept &first = swept_[x], &second = swept_[y];
        if (!first.moving && !second.moving) return; // static pairs never report
        if (!first.trigger && !second.trigger) return;
        uint32_t i = first.proxy, j = second.proxy;
        const Proxy &a = proxies_[i], &b = proxies_[j];
        if (a.body && a.body == b.body) return; // parts of one body
        if (!Overlap(a.shape, b.shape)) return;
        if (a.activation < b.activation) {
            current.push_back({{a.activation, b.activation}, i, j});
        } else {
            current.push_back({{b.activation, a.activation}, j, i});
        }
    });

    // A pair starts unless it overlapped at the last step; the started ones are told in key order.
    // Pairs that ended stay in the table until it fills up (or the step numbers run high) and is
    // rebuilt from the last step's pairs alone.
    constexpr uint32_t StepLimit = 1u << 30;
    if (contactStep_ >= StepLimit || contacts_.Size() + current.size() > contacts_.Room()) {
        RebuildContacts(2 * (lastTouching_.size() + current.size()) + 64);
    }
    const uint32_t step = ++contactStep_;
    std::vector<Touching>& begun = scratch_.begun;
    begun.clear();
    for (const Touching& pair : current) {
        if (contacts_.Exchange(pair.key, step) != step - 1) begun.push_back(pair);
    }
    lastTouching_.swap(current); // the old list's storage serves the next step
    std::sort(begun.begin(), begun.end(), [](const Touching& x, const Touching& y) { return x.key < y.key; });
    started_.clear();
    for (const Touching& pair : begun) {
        started_.push_back({pair.key, proxies_[pair.low].collider, proxies_[pair.high].collider});
    }
}

void PhysicsWorld::RebuildContacts(size_t room) {
    contacts_.Reset(room);
    contactStep_ = 0;
    for (const Touching& pair : lastTouching_)
        contacts_.Exchange(pair.key, contactStep_);
}

void PhysicsWorld::Dispatch(const std::vector<Started>& started) {
    // Callbacks may deactivate, destroy or create objects: each side is checked
    // again right before it is told, and a pair whose side has gone is skipped.
    auto live = [](const ComponentRef<Collider2D>& ref, uint64_t activation) -> Collider2D* {
        Collider2D* collider = ref.Get();
        bool same = collider && InPlay(*collider) && collider->activation_ == activation;
        return same ? collider : nullptr;
    };
    auto tell = [](Collider2D& self, Collider2D& other) {
        SendTriggerEnter(self.GetGameObject(), other);
        if (!InPlay(self)) return;
        Rigidbody2D* body = self.AttachedRigidbody();
        if (body && &body->GetGameObject() != &self.GetGameObject() && InPlay(*body)) {
            SendTriggerEnter(body->GetGameObject(), other);
        }
    };
    for (const Started& pair : started) {
        Collider2D* a = live(pair.a, pair.key.low);
        Collider2D* b = live(pair.b, pair.key.high);
        if (!a || !b) continue;
        tell(*a, *b);
        if (!live(pair.a, pair.key.low) || !live(pair.b, pair.key.high)) continue;
        tell(*b, *a);
    }
}

// Queries -------------------------------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius, int32_t layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleAll(center, radius, layerMask, out);
    return out;
}

void PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius, int32_t layerMask,
                                    std::vector<Collider2D*>& out) {
    out.clear();
    PrepareQuery();
    Shape2D circle = Shape2D::Circle(center, radius);
    candidates_.clear();
    grid_.Query(circle.Bounds(), candidates_);
    std::vector<Found>& found = found_;
    found.clear();
    for (uint32_t index : candidates_) {
        const Proxy& proxy = proxies_[swept_[index].proxy];
        if (!InPlay(*proxy.collider) || !OnLayers(*proxy.collider, layerMask)) continue;
        if (!Overlap(circle, proxy.shape)) continue;
        glm::vec2 d = proxy.shape.center - center;
        found.push_back({glm::dot(d, d), &proxy});
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.distanceSq != y.distanceSq ? x.distanceSq < y.distanceSq
                                            : x.proxy->activation < y.proxy->activation;
    });
    for (const Found& f : found)
        out.push_back(f.proxy->collider);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                   int32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

void PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, int32_t layerMask,
                              std::vector<RaycastHit2D>& hits) {
    hits.clear();
    float size = glm::length(direction);
    if (!(size > 0) || !std::isfinite(size) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        !(distance >= 0)) {
        return;
    }
    direction /= size;
    PrepareQuery();
    candidates_.clear();
    grid_.QueryRay(origin, direction, distance, candidates_);
    for (uint32_t index : candidates_) {
        const Proxy& proxy = proxies_[swept_[index].proxy];
        if (!InPlay(*proxy.collider) || !OnLayers(*proxy.collider, layerMask)) continue;
        if (auto hit = Raycast(proxy.shape, origin, direction, distance)) {
            hits.push_back({proxy.collider, origin + direction * hit->distance, hit->normal, hit->distance});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        return x.distance != y.distance ? x.distance < y.distance
                                        : x.collider->activation_ < y.collider->activation_;
    });
}

} // namespace zc
