// Template registration of the battle components (docs/BATTLE.md lists the fields).
#include "game/battle/BattleComponents.h"

#include "engine/physics/SplinePath.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "game/battle/BarFill.h"
#include "game/battle/BattleScenery.h"
#include "game/battle/Body.h"
#include "game/battle/ChainTrack.h"
#include "game/battle/EnemyAttack.h"
#include "game/battle/EnemyDie.h"
#include "game/battle/GravitySimulator.h"
#include "game/battle/KeepUpright.h"
#include "game/battle/SplineBlockController.h"
#include "game/battle/bullet/Boom.h"
#include "game/battle/bullet/Bullet.h"
#include "game/battle/bullet/Laser.h"
#include "game/battle/bullet/RocketShell.h"
#include "game/battle/bullet/Water.h"

namespace zc {

// Ties the names a template uses to the battle's C++ types. Enum lists map words to values, a
// Reflect chain names a component, and Field pairs a key with the member it fills; Asset follows a
// field that holds sprite or template names. A member can be renamed without touching its key,
// while a changed string no longer matches templates written with the old one.
void RegisterBattleComponents() {
    // The kind steers Body and EnemyAttack: only Normal squashes and leaves blood, while the other
    // three have strike sounds of their own.
    RegisterEnumNames<EnemyType>({{"Normal", EnemyType::Normal},
                                  {"Boos1", EnemyType::Boos1},
                                  {"Boos2", EnemyType::Boos2},
                                  {"Boos3", EnemyType::Boos3}});
    // Speeds and spacing are in world units, because MoveChain divides them by the curve's length:
    // moveSpeed 2 on a path 40 long advances t by 0.05 a second. bodySprites wraps round by wave,
    // so with three sprites wave 5 takes index 4 % 3 = 1.
    Reflect<SplineBlockController>("SplineBlockController")
        .Field("spline", &SplineBlockController::spline)
        .Field("blockPrefab_Head", &SplineBlockController::blockPrefab_Head)
        .Asset("template")
        .Field("blockPrefab_Body", &SplineBlockController::blockPrefab_Body)
        .Asset("template")
        .Field("spline_Boss", &SplineBlockController::spline_Boss)
        .Field("blockPrefab_Boss", &SplineBlockController::blockPrefab_Boss)
        .Asset("template")
        .Field("parent", &SplineBlockController::parent)
        .Field("spacing", &SplineBlockController::spacing)
        .Field("moveSpeed", &SplineBlockController::moveSpeed)
        .Field("upMoveSpeed", &SplineBlockController::upMoveSpeed)
        .Field("bodySprites", &SplineBlockController::bodySprites)
        .Asset("sprite");
    Reflect<BattleScenery>("BattleScenery")
        .Field("field", &BattleScenery::field)
        .Asset("sprite")
        .Field("flank", &BattleScenery::flank)
        .Asset("sprite");
    // Build reads path, sprite and width once, from Start, so later changes to them don't reach
    // the strip; color is read at every Emit.
    Reflect<ChainTrack>("ChainTrack")
        .Field("path", &ChainTrack::path)
        .Field("sprite", &ChainTrack::sprite)
        .Asset("sprite")
        .Field("width", &ChainTrack::width)
        .Field("color", &ChainTrack::color)
        .Field("sortingOrder", &Drawable::sortingOrder);
    Reflect<Body>("Body").Field("enemyType", &Body::type);
    // isBoss also picks the bar's source: the Body's currentHealth for a boss, FightModel's
    // EnemyAtk for a head.
    Reflect<EnemyAttack>("EnemyAttack")
        .Field("isBoss", &EnemyAttack::isBoss)
        .Field("Hp", &EnemyAttack::Hp)
        .Field("hp_text", &EnemyAttack::hp_text)
        .Field("enemyType", &EnemyAttack::type);
    Reflect<EnemyDie>("EnemyDie");
    Reflect<BarFill>("BarFill")
        .Field("slider", &BarFill::slider)
        .Field("fill", &BarFill::fill)
        .Field("width", &BarFill::width);
    Reflect<KeepUpright>("KeepUpright").Field("offset", &KeepUpright::offset);
    Reflect<GravitySimulator>("GravitySimulator")
        .Field("gravity", &GravitySimulator::gravity)
        .Field("verticalVelocity", &GravitySimulator::verticalVelocity)
        .Field("groundY", &GravitySimulator::groundY);
    // Without fields, a template can name the component but sets nothing on it.
    Reflect<Bullet>("Bullet");
    Reflect<RocketShell>("RocketShell");
    Reflect<Laser>("Laser").Field("layerMask", &Laser::layerMask);
    Reflect<Boom>("Boom").Field("radius", &Boom::radius).Field("layerMask", &Boom::layerMask);
    Reflect<Water>("Water").Field("copy", &Water::copy).Field("gravityForce", &Water::gravityForce);
}

} // namespace zc
