// The enemy side of a battle: waves of segment chains spawned at the start of a
// path and moved along it, a boss on a second path after every third wave, the
// chain's attack values, the end of each wave and the win.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/EnemyType.h"
#include "game/frame/BaseController.h"

namespace zc {

class Spline;
class SplinePath;

class SplineBlockController : public BaseController {
public:
    /// A member's path state: the object it drives and its parameter on its path.
    struct MovingBlock {
        GameObjectRef transform;
        float t = 0;
        size_t pathHint = 0; ///< where t was last found on its path (Spline::At)
    };

    // Set in the level template.
    ComponentRef<SplinePath> spline;
    std::string blockPrefab_Head;
    std::string blockPrefab_Body;
    ComponentRef<SplinePath> spline_Boss;
    std::vector<std::string> blockPrefab_Boss;
    GameObjectRef parent;
    float spacing = 2;      ///< path distance a body keeps behind the member before it
    float moveSpeed = 0.2f; ///< head and boss, world units per second
    float upMoveSpeed = 2;  ///< a body closing up, world units per second
    /// Body art by wave, repeating (wave 1 the first); empty keeps the body template's own.
    std::vector<std::string> bodySprites{"Battle/body1", "Battle/body2", "Battle/body3", "Battle/body4"};

    // State.
    GameObjectRef LM_Head;
    std::vector<GameObjectRef> blockOrder; ///< head first, then bodies in spawn order
    std::unordered_map<GameObjectRef, MovingBlock> blockDictionary;
    std::optional<std::pair<GameObjectRef, MovingBlock>> boss;
    int waveCount = 0;
    int blockCount = 0;
    int all = 0;
    int destroyAll = 0;
    bool isend = false;
    bool CreateIsEnd = false;
    bool isplayAni = false;

    /// Waves of a level: 3 x (index div 2), within [3, 21].
    static int WaveCount(int levelIndex);
    /// Every chain member of every wave plus one boss per third wave.
    static int TotalEnemies(int waves, int countPerWave);

    /// BossAtk and EnemyAtk (segment damage x members alive) from the monster stats.
    void GetEnemyHarm();
    /// Ends the current wave; called when the head's death animation ends.
    void DestroyQC();

    void Start() override;
    void Update() override;

private:
    Coroutine SpawnBlocksSequentially();
    bool SpawnedMemberClear(GameObjectRef member) const;
    GameObject* SpawnMember(const std::string& prefab);
    /// A body segment retired before this frame (else one made ahead), back in play under `under` as a new
    /// one would be; or null.
    GameObject* ReuseBody(Transform& under);
    /// Takes a dead body segment out of play and keeps it for a later wave.
    void RetireBody(GameObject& object);
    /// A head or boss of this template retired before this frame, back in play under `under` as a new
    /// instance would be; or null.
    GameObject* ReuseLeader(const std::string& prefab, Transform& under);
    /// Takes a head or boss whose death has played out of play and keeps it for a later wave of its kind.
    void RetireLeader(GameObject& object);
    /// A head, a boss of each template and `bodies` body segments, made asleep (never active) and kept
    /// for the first waves.
    void MakeMembersAhead(size_t bodies);
    /// A body's destroy action: DestroyBlock(member) while this controller exists.
    std::function<void()> DestroyAction(GameObjectRef member);
    void CreateBoss();
    void MoveChain(float dt);
    void MoveBoss(float dt);
    void Drive(MovingBlock& block, const Spline& path, float dt);
    void OnAnimationComplete();
    void DestroyBlock(GameObjectRef obj);
    void SendLoneHeadToDie();
    void ExitGame();
    void RemoveMember(GameObjectRef obj);
    /// A new member at the start of its path in blockDictionary, in a spare entry where one is kept.
    void Track(GameObjectRef member);
    /// Takes members out of blockDictionary, keeping their entries for the next ones.
    void Untrack(GameObjectRef member);
    void UntrackAll();

    /// A head or boss made by this controller, in play or retired, with what a new instance starts from.
    struct Leader {
        std::string prefab; // the template it was made from
        GameObjectRef object;
        glm::quat rotation;            // the template's local rotation
        std::optional<EnemyType> body; // a boss's Body, destroyed at its death and made anew on reuse
        bool inPlay = true;
    };

    std::vector<GameObjectRef> retiredBodies_;                      // oldest first
    std::vector<Leader> leaders_;                                   // in the order they were made
    std::vector<GameObjectRef> bodiesAhead_;                        // made asleep, not yet in play
    std::vector<decltype(blockDictionary)::node_type> spareBlocks_; // entries of members gone
    glm::quat bodyRotation_{1, 0, 0, 0};                            // a new body segment's local rotation
};

} // namespace zc
