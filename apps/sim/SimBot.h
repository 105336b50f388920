// The autoplay bot's steering: reads the live gates under the hero and picks the x to hold the stream at.
#pragma once

#include <cstdint>
#include <vector>

namespace zc {

class BulletMultiplier;
class BulletRecovery;
class BulletRecoveryBottom;
class BulletTreasure;
class BulletUnlockWeapon;
class Scene;

/// One live gate as a falling drop meets it: a column [left, right] at height top.
struct GateView {
    enum class Kind { Multiplier, Barrier, Treasure, Unlock, Recovery };
    Kind kind = Kind::Recovery;
    float left = 0, right = 0, top = 0;
    int value = 0; ///< the multiple, or the drops still needed (barrier, treasure)
};

/// What a drop is worth where it ends, in units of ammunition.
struct LaneWorth {
    float ammo = 1;     ///< one drop reaching the recovery strip
    float card = 80;    ///< one card from a treasure gate
    float unlock = 60;  ///< the unlock gate's weapon
    float horizon = 40; ///< releases an opened barrier keeps paying for
};

/// Reads the live gates of a scene. The gate components are looked for again only when
/// components came or went, and the views go to one reused buffer.
class GateReader {
public:
    /// Every active gate of the scene, highest first; valid until the next Read.
    const std::vector<GateView>& Read(Scene& scene);

private:
    void FindGates(const Scene& scene);

    /// Per component class (by type index): 1 a gate, 0 not, UnknownClass not yet asked.
    static constexpr uint8_t UnknownClass = 2;
    std::vector<uint8_t> gateClasses_;
    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;
    std::vector<BulletMultiplier*> multipliers_;
    std::vector<BulletRecoveryBottom*> barriers_;
    std::vector<BulletTreasure*> treasures_;
    std::vector<BulletUnlockWeapon*> unlocks_;
    std::vector<BulletRecovery*> recoveries_;
    std::vector<GateView> gates_;
};

/// Worth of the drops one release at x produces. With investing, a barrier counts for what
/// opening it adds over plainBest (the best lane without barriers) during the horizon.
float LaneValue(const std::vector<GateView>& gates, float x, const LaneWorth& worth, float plainBest = -1);

/// The lane worth holding the stream at, between minX and maxX; keeps current unless another
/// is clearly better, so the hero does not wander between equal lanes.
float ChooseLane(const std::vector<GateView>& gates, float minX, float maxX, float current,
                 const LaneWorth& worth);

/// ChooseLane with its lane scores in a reused buffer, for a bot that chooses every few frames.
class LaneChooser {
public:
    float Choose(const std::vector<GateView>& gates, float minX, float maxX, float current,
                 const LaneWorth& worth);

private:
    struct Lane {
        float value;   ///< worth without investing in barriers
        bool invested; ///< reaches a barrier, so investing changes its worth
    };
    std::vector<Lane> lanes_;
};

/// How much one more unit of ammunition matters with `ammo` in stock: 1 when empty, less as it fills.
float AmmoWeight(int ammo);

} // namespace zc
