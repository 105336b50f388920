// Lane scoring over the live gates: follow one release down through the gates it meets.
#include "apps/sim/SimBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/gates/BulletMultiplier.h"
#include "game/battle/gates/BulletRecovery.h"
#include "game/battle/gates/BulletRecoveryBottom.h"
#include "game/battle/gates/BulletTreasure.h"
#include "game/battle/gates/BulletUnlockWeapon.h"

namespace zc {

namespace {

/// A drop's radius plus the sideways scatter of a multiplier's copies: how far a lane reaches.
constexpr float LaneReach = 0.45f;
constexpr float LaneStep = 0.25f;
/// Stock over which one more drop of ammunition falls from worth 1 (empty) to nothing, held at
/// LeastAmmoWeight: a full stock is spent no faster than the weapons fire.
constexpr float FullStock = 120;
constexpr float LeastAmmoWeight = 0.1f;
/// How much better another lane must be before the hero moves there.
constexpr float SwitchMargin = 1.1f;

template <class Gate> void Remember(Component& component, std::vector<Gate*>& out) {
    if (Gate* gate = ComponentCast<Gate>(&component)) out.push_back(gate);
}

/// A gate of any kind, as the lists of FindGates take them.
bool IsGate(Component& component) {
    return ComponentCast<BulletMultiplier>(&component) || ComponentCast<BulletRecoveryBottom>(&component) ||
           ComponentCast<BulletTreasure>(&component) || ComponentCast<BulletUnlockWeapon>(&component) ||
           ComponentCast<BulletRecovery>(&component);
}

/// Views of the gates that are still live (as FindObjectsOfType finds them), in the order given.
template <class Gate>
void AddGates(const std::vector<Gate*>& found, GateView::Kind kind, int (*value)(const Gate&),
              std::vector<GateView>& out) {
    for (Gate* gate : found) {
        const GameObject& object = gate->GetGameObject();
        if (gate->IsDestroyed() || object.IsDestroyed() || !object.ActiveInHierarchy()) continue;
        const auto* box = object.template GetComponent<BoxCollider2D>();
        if (!box) continue;
        Aabb2D bounds = box->WorldShape().Bounds();
        out.push_back({kind, bounds.min.x, bounds.max.x, bounds.max.y, value(*gate)});
    }
}

/// Worth of `drops` drops falling at x onto the gates from index `from` on (the gates it meets,
/// highest first); the first of them is still fresh (multipliers copy only a fresh drop, never a copy).
/// invested is set when the release reaches a barrier: only then does plainBest change the worth.
float Flow(const std::vector<GateView>& gates, float x, size_t from, float drops, const LaneWorth& worth,
           float plainBest, bool& invested) {
    float value = 0;
    for (size_t i = from; i < gates.size() && drops > 0; ++i) {
        const GateView& gate = gates[i];
        if (x < gate.left || x > gate.right) continue;
        switch (gate.kind) {
        case GateView::Kind::Multiplier:
            drops += float(gate.value - 1);
            break;
        case GateView::Kind::Unlock:
            value += worth.unlock; // it takes one drop and lets the rest pass
            drops -= 1;
            break;
        case GateView::Kind::Treasure:
            return value + drops * worth.card / float(std::max(1, gate.value));
        case GateView::Kind::Recovery:
            return value + drops * worth.ammo;
        case GateView::Kind::Barrier: {
            invested = true;
            if (plainBest < 0) return value; // swallowed for nothing
            float opened = Flow(gates, x, i + 1, drops, worth, -1, invested);
            float share = drops / float(std::max(1, gate.value));
            return value + share * std::max(0.0f, opened - plainBest) * worth.horizon;
        }
        }
    }
    return value;
}

/// A lane's worth at its worst spot across the drop's reach, so the chosen x is not on an edge.
float RobustValue(const std::vector<GateView>& gates, float x, const LaneWorth& worth, float plainBest,
                  bool& invested) {
    float worst = Flow(gates, x, 0, 1, worth, plainBest, invested);
    for (float dx : {-LaneReach, LaneReach})
        worst = std::min(worst, Flow(gates, x + dx, 0, 1, worth, plainBest, invested));
    return worst;
}

/// The plain worth (no investing) of releases at rising x. Flow looks at x only to see which
/// gates hold it, so a result stands until x reaches the next gate edge.
class PlainFlowRun {
public:
    float At(const std::vector<GateView>& gates, float x, const LaneWorth& worth, bool& invested) {
        if (!(x >= from_ && x < untilLeft_ && x <= untilRight_)) {
            invested_ = false;
            value_ = Flow(gates, x, 0, 1, worth, -1, invested_);
            from_ = x;
            untilLeft_ = untilRight_ = std::numeric_limits<float>::infinity();
            for (const GateView& gate : gates) {
                if (gate.left > x) untilLeft_ = std::min(untilLeft_, gate.left);
                if (gate.right >= x) untilRight_ = std::min(untilRight_, gate.right);
            }
        }
        invested = invested || invested_;
        return value_;
    }

private:
    float from_ = std::numeric_limits<float>::infinity();
    float untilLeft_ = 0, untilRight_ = 0; ///< the held gates change at x >= untilLeft_ or x > untilRight_
    float value_ = 0;
    bool invested_ = false;
};

} // namespace

const std::vector<GateView>& GateReader::Read(Scene& scene) {
    if (scene_ != &scene || version_ != scene.ComponentsVersion()) FindGates(scene);
    gates_.clear();
    AddGates<BulletMultiplier>(
        multipliers_, GateView::Kind::Multiplier, [](const BulletMultiplier& g) { return g.multiple; },
        gates_);
    AddGates<BulletRecoveryBottom>(
        barriers_, GateView::Kind::Barrier, [](const BulletRecoveryBottom& g) { return g.NeedBulletCount; },
        gates_);
    AddGates<BulletTreasure>(
        treasures_, GateView::Kind::Treasure, [](const BulletTreasure& g) { return g.NeedBulletCount; },
        gates_);
    AddGates<BulletUnlockWeapon>(
        unlocks_, GateView::Kind::Unlock, [](const BulletUnlockWeapon&) { return 1; }, gates_);
    AddGates<BulletRecovery>(
        recoveries_, GateView::Kind::Recovery, [](const BulletRecovery&) { return 1; }, gates_);
    // Highest first, equal heights in the order read: an insertion sort, as a handful of gates
    // needs no buffer.
    for (size_t i = 1; i < gates_.size(); ++i)
        for (size_t j = i; j > 0 && gates_[j - 1].top < gates_[j].top; --j)
            std::swap(gates_[j - 1], gates_[j]);
    return gates_;
}

void GateReader::FindGates(const Scene& scene) {
    multipliers_.clear();
    barriers_.clear();
    treasures_.clear();
    unlocks_.clear();
    recoveries_.clear();
    // Most components are no gate: their class is told apart by one lookup, not five casts.
    scene.ForEachComponent([this](Component& c) {
        uint32_t type = c.TypeIndex();
        if (type >= gateClasses_.size()) gateClasses_.resize(type + 1, UnknownClass);
        if (gateClasses_[type] == UnknownClass) gateClasses_[type] = IsGate(c);
        if (!gateClasses_[type]) return;
        Remember(c, multipliers_);
        Remember(c, barriers_);
        Remember(c, treasures_);
        Remember(c, unlocks_);
        Remember(c, recoveries_);
    });
    scene_ = &scene;
    version_ = scene.ComponentsVersion();
}

float LaneValue(const std::vector<GateView>& gates, float x, const LaneWorth& worth, float plainBest) {
    bool invested = false;
    return Flow(gates, x, 0, 1, worth, plainBest, invested);
}

float LaneChooser::Choose(const std::vector<GateView>& gates, float minX, float maxX, float current,
                          const LaneWorth& worth) {
    // With no gate every lane is worth nothing and the hero stays.
    if (gates.empty()) return current;
    auto forEachLane = [minX, maxX](auto&& visit) {
        size_t lane = 0;
        for (float x = minX; x <= maxX + 1e-3f; x += LaneStep)
            visit(lane++, x);
    };
    // The plain worth of every lane; only lanes that reach a barrier are scored again once
    // plainBest is known, as the others are worth the same with it.
    lanes_.clear();
    float plainBest = 0;
    PlainFlowRun centre, left, right; // RobustValue's three spots, each rising with x
    forEachLane([&](size_t, float x) {
        bool invested = false;
        float value = centre.At(gates, x, worth, invested);
        value = std::min(value, left.At(gates, x - LaneReach, worth, invested));
        value = std::min(value, right.At(gates, x + LaneReach, worth, invested));
        lanes_.push_back({value, invested});
        plainBest = std::max(plainBest, value);
    });
    bool ignored = false;
    float best = current, bestValue = RobustValue(gates, current, worth, plainBest, ignored) * SwitchMargin;
    forEachLane([&](size_t lane, float x) {
        float value = lanes_[lane].value;
        if (lanes_[lane].invested) value = RobustValue(gates, x, worth, plainBest, ignored);
        // Ties go to the lane nearest the hero: shorter moves spill fewer drops on the way.
        if (value > bestValue || (value == bestValue && std::abs(x - current) < std::abs(best - current))) {
            best = x;
            bestValue = value;
        }
    });
    return best;
}

float ChooseLane(const std::vector<GateView>& gates, float minX, float maxX, float current,
                 const LaneWorth& worth) {
    return LaneChooser().Choose(gates, minX, maxX, current, worth);
}

float AmmoWeight(int ammo) {
    return std::clamp(1.0f - float(ammo) / FullStock, LeastAmmoWeight, 1.0f);
}

} // namespace zc
