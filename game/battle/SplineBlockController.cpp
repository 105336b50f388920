// Waves, chain movement, bosses and the win.
#include "game/battle/SplineBlockController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/SplinePath.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "game/battle/Body.h"
#include "game/battle/EnemyAttack.h"
#include "game/battle/MoveTowards.h"
#include "game/battle/PathFacing.h"
#include "game/battle/feedback/Feedback.h"
#include "game/frame/UISystem.h"
#include "game/model/FightModel.h"
#include "game/model/GameModel.h"
#include "game/system/AudioSystem.h"
#include "game/system/MonsterSystem.h"

namespace zc {

namespace {

// Runs a level's battle from the first wave to the win. Start fixes the wave count and the number
// of kills needed, then a coroutine brings a wave out one member at a time while Update moves
// those already on the path. Deaths come back through DestroyBlock; once only the head is left it
// is sent to die, and DestroyQC then opens the next wave. blockOrder and blockDictionary describe
// the living chain and must change together, while the boss is held apart in boss. The head's end
// and the boss's end both call ExitGame, which declares the win only when nothing remains.
SkeletonAnimation* SkeletonOf(GameObject& object) {
    return object.GetComponentInChildren<SkeletonAnimation>(true);
}

std::optional<EnemyType> BodyTypeOf(const GameObject& object) {
    const Body* body = object.GetComponent<Body>();
    return body ? std::optional(body->type) : std::nullopt;
}

/// A pooled member's place as a new instance's: the last child of `under`, at its origin, in the
/// template's rotation, unscaled.
void PlaceAsNew(GameObject& object, Transform& under, glm::quat rotation) {
    Transform& t = object.GetTransform();
    if (t.Parent() != &under) t.SetParent(&under, false);
    t.SetAsLastSibling();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(rotation);
    t.SetLocalScale({1, 1, 1});
}

} // namespace

// The integer division pairs the levels: 4 and 5 both give 6 waves. Levels 0 and 1 compute 0 and
// are raised to 3; from level 14 on the result stays at 21.
int SplineBlockController::WaveCount(int levelIndex) {
    return std::clamp(3 * (levelIndex / 2), 3, 21);
}

// Must agree with what SpawnBlocksSequentially and CreateBoss bring out, because ExitGame waits
// for this many kills. With 3 waves and countPerWave 5 the waves hold 10, 15 and 20 members, heads
// included, plus one boss: 46.
int SplineBlockController::TotalEnemies(int waves, int countPerWave) {
    int total = 0;
    for (int w = 1; w <= waves; ++w)
        total += countPerWave * (w - 1) + 10 + (w % 3 == 0 ? 1 : 0);
    return total;
}

void SplineBlockController::Start() {
    waveCount = WaveCount(GetModel<GameModel>().NowLevelIndex.Value());
    all = TotalEnemies(waveCount, GetSystem<MonsterSystem>().Count());
    // Room for the longest wave (its path entries made now, as spares, with placeholder keys) and for
    // the heads and bosses kept, both path curves built now rather than under the first member, and
    // every member the level needs made before its first wave.
    const size_t longestWave = static_cast<size_t>(GetSystem<MonsterSystem>().Count() * (waveCount - 1) + 10);
    blockDictionary.reserve(longestWave);
    spareBlocks_.reserve(longestWave);
    for (uint32_t i = 0; i < longestWave; ++i)
        blockDictionary.emplace(GameObjectRef(ObjectId{i, 0}), MovingBlock{});
    UntrackAll();
    blockOrder.reserve(longestWave);
    retiredBodies_.reserve(longestWave);
    leaders_.reserve(1 + blockPrefab_Boss.size());
    for (const ComponentRef<SplinePath>& path : {spline, spline_Boss})
        if (const SplinePath* p = path.Get()) p->WorldSpline();
    MakeMembersAhead(longestWave);
    StartCoroutine(SpawnBlocksSequentially());
}

void SplineBlockController::GetEnemyHarm() {
    auto& fight = GetModel<FightModel>();
    auto& monsters = GetSystem<MonsterSystem>();
    fight.BossAtk.Set(monsters.DamageBoss());
    // The head counts as a member here, so a head with four bodies gives five times the damage.
    fight.EnemyAtk.Set(monsters.Damage() * static_cast<float>(blockOrder.size()));
}

Coroutine SplineBlockController::SpawnBlocksSequentially() {
    // A wave that ends in the frame a panel paused the battle opens once the battle runs again:
    // its banner counts scaled time, so above the paused panel it would never close.
    co_await Wait::Until([this] { return !boss && Time::TimeScale() > 0; });
    auto& fight = GetModel<FightModel>();
    auto& monsters = GetSystem<MonsterSystem>();
    fight.EnemyAtkMax.Set(0);
    CreateIsEnd = false;
    GetSystem<UISystem>().PushMe("WaveCountTip", 0);
    GetSystem<AudioSystem>().OnPlayOnceSoundEffect("EnemyShow");
    blockCount = monsters.Count() * (fight.NowWave.Value() - 1) + 10;
    for (int i = 0; i < blockCount; ++i) {
        GameObject* member = SpawnMember(i == 0 ? blockPrefab_Head : blockPrefab_Body);
        if (!member) continue; // a broken template, already logged
        GameObjectRef ref = member->Ref();
        if (i == 0) {
            LM_Head = ref;
        } else {
            member->SetName("Body" + std::to_string(i));
            if (auto* sprite = member->GetComponentInChildren<SpriteRenderer>(true)) {
                sprite->sortingOrder = blockCount - i;
                if (!bodySprites.empty()) {
                    size_t wave = static_cast<size_t>(std::max(fight.NowWave.Value() - 1, 0));
                    sprite->SetSprite(bodySprites[wave % bodySprites.size()]);
                }
            }
            if (auto* body = member->GetComponent<Body>()) {
                body->Init(monsters.Hp(), DestroyAction(ref));
            }
        }
        Track(ref);
        blockOrder.push_back(ref);
        fight.EnemyAtkMax.Set(fight.EnemyAtkMax.Value() + monsters.Damage());
        if (blockOrder.size() >= 2) co_await Wait::Until([this, ref] { return SpawnedMemberClear(ref); });
        co_await Wait::NextFrame();
    }
    CreateIsEnd = true;
    if (fight.NowWave.Value() % 3 == 0) CreateBoss();
    // Every body may already have died while the chain was still coming out.
    if (blockOrder.size() == 1) SendLoneHeadToDie();
}

// Looks the member up afresh on each call, since bodies can die while the coroutine waits. A
// member that has died, or has become the first, counts as clear; otherwise the wait would never
// end. The distance is a straight line between two curve points, not the length along the path.
bool SplineBlockController::SpawnedMemberClear(GameObjectRef member) const {
    auto it = std::find(blockOrder.begin(), blockOrder.end(), member);
    if (it == blockOrder.end() || it == blockOrder.begin()) return true;
    const SplinePath* path = spline.Get();
    auto before = blockDictionary.find(*(it - 1));
    if (!path || before == blockDictionary.end()) return true;
    const Spline& curve = path->WorldSpline(); // asked once: it compares the path's transform and points
    return glm::distance(curve.Position(before->second.t), curve.Position(0)) > spacing;
}

GameObject* SplineBlockController::SpawnMember(const std::string& prefab) {
    GameObject* home = parent.Get();
    Transform& under = home ? home->GetTransform() : GetTransform();
    const bool body = prefab == blockPrefab_Body;
    if (GameObject* reused = body ? ReuseBody(under) : ReuseLeader(prefab, under)) return reused;
    GameObject* member = Instantiate(prefab, &under);
    if (!member) return nullptr;
    if (body)
        bodyRotation_ = member->GetTransform().LocalRotation();
    else
        leaders_.push_back(
            {prefab, member->Ref(), member->GetTransform().LocalRotation(), BodyTypeOf(*member)});
    member->GetTransform().SetLocalPosition({0, 0, 0});
    member->GetTransform().SetLocalScale({1, 1, 1});
    return member;
}

GameObject* SplineBlockController::ReuseBody(Transform& under) {
    for (auto it = retiredBodies_.begin(); it != retiredBodies_.end();) {
        GameObject* object = it->Get();
        Body* body = object ? object->GetComponent<Body>() : nullptr;
        if (!body) {
            it = retiredBodies_.erase(it);
            continue;
        }
        if (!body->RetiredBeforeThisFrame()) {
            ++it; // a destroyed segment would still be in the scene until the frame ends
            continue;
        }
        retiredBodies_.erase(it);
        PlaceAsNew(*object, under, bodyRotation_);
        body->Respawn();
        object->SetActive(true);
        return object;
    }
    while (!bodiesAhead_.empty()) { // else one made asleep, which wakes now as a new one
        GameObject* object = bodiesAhead_.back().Get();
        bodiesAhead_.pop_back();
        if (!object) continue;
        PlaceAsNew(*object, under, bodyRotation_);
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

GameObject* SplineBlockController::ReuseLeader(const std::string& prefab, Transform& under) {
    for (Leader& leader : leaders_) {
        GameObject* object = leader.object.Get();
        // Null in the frame of its retirement, as a destroyed leader would still be in the scene then.
        if (!object || leader.inPlay || leader.prefab != prefab) continue;
        leader.inPlay = true;
        PlaceAsNew(*object, under, leader.rotation);
        // As a new instance: the rig and its animator from the start, the bar shown, the attack on.
        if (auto* animator = object->GetComponentInChildren<Animator>(true)) animator->Renew();
        if (auto* skeleton = SkeletonOf(*object)) skeleton->Renew();
        if (auto* bar = object->GetComponentInChildren<Slider>(true)) bar->GetGameObject().SetActive(true);
        if (auto* attack = object->GetComponent<EnemyAttack>()) attack->Renew();
        if (leader.body && !object->GetComponent<Body>()) object->AddComponent<Body>().type = *leader.body;
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void SplineBlockController::RetireLeader(GameObject& object) {
    auto leader = std::find_if(leaders_.begin(), leaders_.end(),
                               [&object](const Leader& l) { return l.object == object.Ref(); });
    if (leader == leaders_.end()) return Destroy(&object);
    object.SetActive(false);
    // Handles to it read null from the next frame, as to a destroyed one; this one comes alive then.
    leader->object = object.GetScene().Reissue(object);
    leader->inPlay = false;
}

void SplineBlockController::MakeMembersAhead(size_t bodies) {
    // Made ahead, so nothing of them wakes now: their Awake, OnEnable, Start and frame-call turns
    // come when a wave moves one into play, as a new one's would then. One head and one boss of each
    // kind are enough: a wave begins in a later frame than the one the last head was retired in, and
    // boss waves are three apart; bodies for the longest wave.
    GameObject& holder = GetGameObject().GetScene().CreateGameObject("MembersAhead", &GetTransform());
    auto make = [&holder](const std::string& prefab) {
        GameObject* member = InstantiateAhead(prefab, &holder.GetTransform());
        // Room for the hit flash its sprite takes as a child at its first hit.
        if (auto* sprite = member ? member->GetComponentInChildren<SpriteRenderer>(true) : nullptr)
            sprite->GetTransform().ReserveChildren(sprite->GetTransform().ChildCount() + 1);
        return member;
    };
    auto keep = [&](const std::string& prefab) {
        auto same = [&prefab](const Leader& l) { return l.prefab == prefab; };
        if (std::any_of(leaders_.begin(), leaders_.end(), same)) return; // a template listed twice
        GameObject* leader = make(prefab);
        if (!leader) return;
        // Its rig loaded and renewed once now, so that the renewal in the battle finds its storage grown.
        if (auto* skeleton = SkeletonOf(*leader)) skeleton->Renew();
        leaders_.push_back(
            {prefab, leader->Ref(), leader->GetTransform().LocalRotation(), BodyTypeOf(*leader), false});
    };
    keep(blockPrefab_Head);
    for (const std::string& prefab : blockPrefab_Boss)
        keep(prefab);
    bodiesAhead_.reserve(bodies);
    for (size_t i = 0; i < bodies; ++i) {
        GameObject* body = make(blockPrefab_Body);
        if (!body) break;
        bodyRotation_ = body->GetTransform().LocalRotation();
        bodiesAhead_.push_back(body->Ref());
    }
    std::reverse(bodiesAhead_.begin(), bodiesAhead_.end()); // taken from the back in the order they were made
    // Room below the enemies' parent for all of them at once, where waves move them into play.
    GameObject* home = parent.Get();
    Transform& under = home ? home->GetTransform() : GetTransform();
    under.ReserveChildren(under.ChildCount() + leaders_.size() + bodiesAhead_.size());
}

void SplineBlockController::RetireBody(GameObject& object) {
    Body* body = object.GetComponent<Body>();
    // Without a Body there is nothing to respawn later, so the object is not worth keeping.
    if (!body) return Destroy(&object);
    object.SetActive(false);
    body->Retire();
    retiredBodies_.push_back(object.Ref());
}

std::function<void()> SplineBlockController::DestroyAction(GameObjectRef member) {
    // Two object handles fit std::function's small buffer, so a spawn allocates no closure.
    return [owner = GetGameObject().Ref(), member] {
        GameObject* object = owner.Get();
        if (auto* controller = object ? object->GetComponent<SplineBlockController>() : nullptr)
            controller->DestroyBlock(member);
    };
}

// The boss goes into neither blockOrder nor blockDictionary, so it does not raise EnemyAtk or
// affect the lone head test. While boss is set, the next wave's coroutine waits at its first step.
void SplineBlockController::CreateBoss() {
    if (blockPrefab_Boss.empty()) return;
    int pick = Random::Range(0, static_cast<int>(blockPrefab_Boss.size()));
    GameObject* object = SpawnMember(blockPrefab_Boss[pick]);
    if (!object) return;
    object->SetName("Boss");
    GameObjectRef ref = object->Ref();
    boss = std::make_pair(ref, MovingBlock{ref, 0});
    if (auto* body = object->GetComponent<Body>()) {
        body->Init(GetSystem<MonsterSystem>().HpBoss(), DestroyAction(ref));
    }
    if (auto* skeleton = SkeletonOf(*object)) skeleton->State().SetAnimation(0, "move", true);
}

void SplineBlockController::Update() {
    float dt = Time::DeltaTime();
    MoveChain(dt);
    if (boss) MoveBoss(dt);
    GetEnemyHarm();
}

// Works in t, the share of the path covered, so speeds and spacing are divided by its length. On a
// path of 20 units a spacing of 2 is 0.1: with the head at 0.5, the first body may reach 0.4 at
// most. The loop relies on blockOrder running front to back, as each body is limited by the new t
// of the one ahead.
void SplineBlockController::MoveChain(float dt) {
    const SplinePath* path = spline.Get();
    if (!path) return;
    // Moving the members leaves the path's own transform alone, so one world curve serves them all.
    const Spline& curve = path->WorldSpline();
    float length = curve.Length();
    if (length <= 0) return;
    float before = 0; // t of the member ahead, already moved in this frame
    for (const GameObjectRef& ref : blockOrder) {
        auto it = blockDictionary.find(ref);
        if (it == blockDictionary.end()) continue;
        MovingBlock& block = it->second;
        float t = block.t;
        if (ref == LM_Head) {
            t += moveSpeed * dt / length;
            // Holds on every frame near the end, so the trigger is set again for as long as the
            // head stands there.
            if (std::fabs(t - 1) < 0.01f) {
                if (auto* animator = ref.Get() ? ref->GetComponentInChildren<Animator>(true) : nullptr) {
                    animator->SetTrigger("pp");
                }
            }
        } else {
            // When a body dies, those behind close the gap at upMoveSpeed until the spacing limit
            // stops them. Near the start the limit can be negative, and the clamp below then keeps
            // the body at 0.
            t = std::min(t + upMoveSpeed * dt / length, before - spacing / length);
        }
        block.t = std::clamp(t, 0.0f, 1.0f);
        before = block.t;
        Drive(block, curve, dt);
    }
}

void SplineBlockController::MoveBoss(float dt) {
    const SplinePath* path = spline_Boss.Get();
    GameObject* object = boss->first.Get();
    if (!path || !object) return;
    const Spline& curve = path->WorldSpline();
    if (curve.Length() <= 0) return;
    MovingBlock& block = boss->second;
    float t = block.t + moveSpeed * dt / curve.Length();
    // isplayAni keeps the attack from restarting on every frame at the end of the path.
    // OnAnimationComplete clears it, so a boss that stays there attacks again and again.
    if (std::fabs(t - 1) < 0.01f && !isplayAni) {
        isplayAni = true;
        if (auto* skeleton = SkeletonOf(*object)) {
            AnimationState& state = skeleton->State();
            state.SetAnimation(0, "atk", false);
            // The state outlives a single attack, so the previous listener is removed first;
            // otherwise each round would add another Attack call.
            state.ClearCompleteListeners();
            state.AddCompleteListener([self = ComponentRef<SplineBlockController>(this)](TrackEntry&) {
                if (auto* controller = self.Get()) controller->OnAnimationComplete();
            });
        }
    }
    block.t = std::clamp(t, 0.0f, 1.0f);
    Drive(block, curve, dt);
}

void SplineBlockController::Drive(MovingBlock& block, const Spline& path, float dt) {
    GameObject* object = block.transform.Get();
    if (!object) return;
    Transform& t = object->GetTransform();
    const Spline::Point at = path.At(block.t, block.pathHint);
    // The step limit is dt, or 1 unit per second, so the object can trail behind its t, for
    // instance while a body closes up at 2 units per second.
    t.SetPosition(MoveTowards(t.Position(), at.position, dt));
    t.SetRotation(PathFacing(at.tangent));
}

void SplineBlockController::OnAnimationComplete() {
    // A completion that arrives after the boss has died must not make it attack.
    if (!boss) return;
    isplayAni = false;
    if (GameObject* object = boss->first.Get()) {
        if (auto* attack = object->GetComponent<EnemyAttack>()) attack->Attack();
    }
}

void SplineBlockController::Track(GameObjectRef member) {
    if (spareBlocks_.empty()) {
        blockDictionary[member] = MovingBlock{member, 0};
        return;
    }
    auto node = std::move(spareBlocks_.back());
    spareBlocks_.pop_back();
    node.key() = member;
    node.mapped() = MovingBlock{member, 0};
    blockDictionary.insert(std::move(node));
}

void SplineBlockController::Untrack(GameObjectRef member) {
    if (auto node = blockDictionary.extract(member)) spareBlocks_.push_back(std::move(node));
}

void SplineBlockController::UntrackAll() {
    while (!blockDictionary.empty())
        spareBlocks_.push_back(blockDictionary.extract(blockDictionary.begin()));
}

void SplineBlockController::RemoveMember(GameObjectRef obj) {
    std::erase(blockOrder, obj);
    Untrack(obj);
}

void SplineBlockController::DestroyBlock(GameObjectRef obj) {
    ++destroyAll;
    GameObject* object = obj.Get();
    if (!object) return;
    if (object->Name().find("Body") != std::string::npos) {
        RemoveMember(obj);
        RetireBody(*object);
        if (blockOrder.size() == 1 && CreateIsEnd) SendLoneHeadToDie();
        GetEnemyHarm();
        return;
    }
    boss.reset();
    if (auto* bar = object->GetComponentInChildren<Slider>(true)) bar->GetGameObject().SetActive(false);
    Destroy(object->GetComponent<Body>()); // projectiles on their way find nothing to hit
    if (auto* attack = object->GetComponent<EnemyAttack>()) attack->SetEnabled(false);
    auto finish = [self = ComponentRef<SplineBlockController>(this), obj] {
        auto* controller = self.Get();
        if (!controller) return;
        controller->ExitGame();
        controller->isplayAni = false;
        if (GameObject* dead = obj.Get()) controller->RetireLeader(*dead);
    };
    SkeletonAnimation* skeleton = SkeletonOf(*object);
    if (!skeleton) return finish();
    skeleton->State().SetAnimation(0, "died", false)->SetOnComplete([finish](TrackEntry&) { finish(); });
}

void SplineBlockController::SendLoneHeadToDie() {
    GameObject* head = blockOrder.front().Get();
    if (!head) return;
    if (auto* attack = head->GetComponent<EnemyAttack>()) attack->SetEnabled(false); // strikes no more
    if (auto* bar = head->GetComponentInChildren<Slider>(true)) bar->GetGameObject().SetActive(false);
    if (auto* animator = head->GetComponentInChildren<Animator>(true)) animator->SetTrigger("die");
}

void SplineBlockController::DestroyQC() {
    if (GameObject* head = blockOrder.empty() ? nullptr : blockOrder.front().Get())
        feedback::ChainGone(head->GetTransform().Position());
    if (GameObject* head = blockOrder.empty() ? nullptr : blockOrder.front().Get()) RetireLeader(*head);
    blockOrder.clear();
    UntrackAll();
    ++destroyAll;
    GetSystem<AudioSystem>().OnPlaySoundEffect("Die_normal");
    auto& fight = GetModel<FightModel>();
    fight.NowWave.Set(fight.NowWave.Value() + 1);
    if (waveCount >= fight.NowWave.Value()) StartCoroutine(SpawnBlocksSequentially());
    ExitGame();
}

void SplineBlockController::ExitGame() {
    auto& fight = GetModel<FightModel>();
    float progress = all > 0 ? static_cast<float>(destroyAll) / static_cast<float>(all) : 1.0f;
    fight.StreamProgressForLevel.Set(std::clamp(progress, 0.0f, 1.0f));
    if (fight.NowWave.Value() < waveCount || destroyAll < all || !blockOrder.empty() || boss || isend) return;
    isend = true;
    blockOrder.clear();
    UntrackAll();
    auto& ui = GetSystem<UISystem>();
    ui.PopAll();
    ui.PushMe("TopMessage", 1);
    ui.PushMe("MainMenu", 0);
    ui.PushMe("Win", 1);
    feedback::Won();
    if (GameObject* level = fight.LevelGameObject.Value().Get()) Destroy(level);
}

} // namespace zc
