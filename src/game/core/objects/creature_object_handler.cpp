/*
 * Answers questions about a creature by forwarding them to two components on its object: the rig
 * manager for its kind and the avatar controller manager for its state. `Init` looks both up and
 * has to run before the queries; until then the kind is a frog and the state queries answer false.
 * Forces, limpness and explosions take the same route and do nothing without a controller manager.
 */
#include "game/core/objects/creature_object_handler.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/body_explosive_impact.h"
#include "game/core/objects/object.h"
#include "game/npc/bots/health_manager.h"
#include "game/weapons/ballistics/explosion_impact.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvCreatureObjectHandler, "zvSystem") { ZV_FIELDS(obj); }
ZV_DESCRIBE(zvFrogObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvPigObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvSharkObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvSnowmanObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvCatObjectHandler, "zvSystem") {}

void zvCreatureObjectHandler::Init() {
  // The lookups happen on the first call only, so a manager added afterwards is not picked up.
  if (std::exchange(_inited, true)) return;
  if (!obj) obj = Get<zvObject>();
  rigManager = Get<zvCharacterRigManager>();
  avatarControllerManager = Get<zvAvatarControllerManager>();
}

zvCreatureType zvCreatureObjectHandler::creatureType() {
  // The fallback also makes `isFrog` true for an object without a rig manager.
  return rigManager ? rigManager->creatureType : zvCreatureType::FROG;
}

bool zvCreatureObjectHandler::isShark() {
  return creatureType() == zvCreatureType::SHARK || creatureType() == zvCreatureType::OLD_SHARK;
}

bool zvCreatureObjectHandler::isDead() { return avatarControllerManager && avatarControllerManager->isDead(); }

bool zvCreatureObjectHandler::isValidPrey() {
  return avatarControllerManager && avatarControllerManager->isValidPrey();
}

bool zvCreatureObjectHandler::IsPortable() { return avatarControllerManager && avatarControllerManager->IsPortable(); }

bool zvCreatureObjectHandler::IsHeld() { return avatarControllerManager && avatarControllerManager->IsHeld(); }

bool zvCreatureObjectHandler::isPlayer() {
  const Ref<zvAvatar> avatar = avatarControllerManager ? avatarControllerManager->avatar() : nullptr;
  return avatar && avatar->isControlledByPlayer;
}

bool zvCreatureObjectHandler::CanTeleport(const zvTeleportData& data) {
  if (!avatarControllerManager) return true;
  if (!avatarControllerManager->CanTeleport(data)) return false;
  // The drop comes after the refusal check, so a refused teleport leaves the holder's grip alone.
  // Asking is therefore not free of effects: a yes makes the holder let go.
  if (IsHeld()) avatarControllerManager->Drop();
  return true;
}

Vec3 zvCreatureObjectHandler::GetCorePosition() {
  return avatarControllerManager ? avatarControllerManager->GetCorePosition() : Base::GetCorePosition();
}

void zvCreatureObjectHandler::ForceLimp() {
  if (avatarControllerManager) avatarControllerManager->ForceLimp();
}

void zvCreatureObjectHandler::AddBodyForce(const Vec3& force, ForceMode forceMode) {
  if (!avatarControllerManager || !avatarControllerManager->activeController) return;
  avatarControllerManager->activeController->ApplyForce(force, forceMode);
}

void zvCreatureObjectHandler::ExplosiveImpact(const zvExplosionImpact& impact) {
  if (!avatarControllerManager) return;
  const Ref<zvAvatar> avatar = avatarControllerManager->avatar();
  // An avatar with physiology takes the blast through its health. The active controller is pushed
  // directly only when there is no avatar or the avatar has no physiology.
  if (avatar && avatar->physiology()) {
    avatar->physiology()->health()->ExplosiveImpact(impact);
  } else if (const Ref<zvAvatarController> controller = avatarControllerManager->activeController) {
    zvBodyExplosiveImpact onBody;
    onBody.worldPosition = impact.position;
    onBody.impactForce = impact.explosionForce();
    onBody.mode = impact.forceMode();
    onBody.explosionRadius = impact.explosionRange();
    onBody.upwardModifier = impact.upwardsModifier();
    controller->ApplyExplosiveImpact(onBody);
  }
}

void zvCatObjectHandler::Init() {
  // An `obj` that was assigned beforehand is kept.
  if (!obj) obj = Get<zvObject>();
}

}  // namespace game
