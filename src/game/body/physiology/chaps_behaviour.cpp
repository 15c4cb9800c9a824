/*
 * Burns objects according to their material: a fire starts, may spread to its surroundings after a
 * while, and at last uses up its fuel and destroys what it burns. Ignite starts the clock and the
 * burn action, ProcessComponent advances the fire, and Extinguish or Perish ends it. The _onFire
 * flag and the burn time are the shared state behind these steps. The vehicle, barbecue and
 * creature kinds override the burn action and, where needed, the conditions for catching fire and
 * the way to perish.
 */
#include "game/body/physiology/chaps_behaviour.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/chaps_burn_action.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/ignition_zone.h"
#include "game/mechanics/physics/breakable.h"
#include "game/mechanics/setpieces/bbq_system.h"
#include "game/npc/bots/health_manager.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {

ZV_DESCRIBE(zvCHAPSMaterial, "zvCHAPS") {
  ZV_FIELDS(identity, isFlammable, flammability, incendiary, timeToIncediary, useRandomTimeVariation,
            randomVariationRange, isCombustible, fuelType, combustableDuration, combustableMassPerSecond, flame,
            useSmoke, smoke);
}

ZV_DESCRIBE(zvCHAPSBehaviour, "zvCHAPS") {
  ZV_FIELDS(CHAPSMaterial, hasRandomTimeVariation, combustionMass);
  ZV_OPERATIONS(Ignite, Extinguish);
}
ZV_DESCRIBE(zvCHAPSBehaviourVehicle, "zvCHAPS") {}
ZV_DESCRIBE(zvCHAPSBehaviourBBQ, "zvCHAPS") { ZV_FIELDS(bbq); }
ZV_DESCRIBE(zvCHAPSBehaviourCreature, "zvCHAPS") {}

// The base.

zvCHAPSCombustionFuel zvCHAPSBehaviour::fuelType() const {
  return CHAPSMaterial ? CHAPSMaterial->fuelType : zvCHAPSCombustionFuel::TIME;
}

// Rolled once and then kept, so the moment when the fire starts to spread does not shift between
// calls. With a range of 2 the result lies between -2 and 2 seconds; a range of 0 or less rolls
// nothing.
float zvCHAPSBehaviour::randomTimeVariation() {
  if (CHAPSMaterial && CHAPSMaterial->useRandomTimeVariation && !hasRandomTimeVariation) {
    const float range = CHAPSMaterial->randomVariationRange;
    if (range > 0) _randomTimeVariation = RandomRange(-range, range);
    hasRandomTimeVariation = true;
  }
  return _randomTimeVariation;
}

bool zvCHAPSBehaviour::onFireAndIncediary() {
  // With a time of 4 seconds and a variation of -1, the fire spreads once it has burned for more
  // than 3 seconds.
  return isIncendiary() && _onFire && burnTime().Seconds() > timeToIncediary() + randomTimeVariation();
}

// A burn action already on the object is preferred. Only without one does the virtual
// AddBurnAction choose the kind to add.
Ref<zvCHAPSBurnAction> zvCHAPSBehaviour::burnAction() {
  if (!_burnAction) _burnAction = Get<zvCHAPSBurnAction>();
  if (!_burnAction) _burnAction = AddBurnAction();
  return _burnAction;
}

Ref<zvCHAPSBurnAction> zvCHAPSBehaviour::AddBurnAction() { return Owner()->Add<zvCHAPSBurnAction>(); }

void zvCHAPSBehaviour::Ignite() {
  // Lighting a burning object again must not restart its clock, or repeated ignition would keep it
  // from ever burning out.
  if (!isFlammable() || _onFire) return;
  burnTime().Restart();
  _onFire = true;
  const Ref<zvCHAPSBurnAction> action = burnAction();
  action->SetEnabled(true);
  LogInfo("burnAction ignite {}", action->Label());
  action->StartAction(CHAPSMaterial);
  taskComplete = false;
  if (!hasObject()) SelfGovern();
}

void zvCHAPSBehaviour::Extinguish() {
  if (!_onFire) return;
  _onFire = false;
  // Uses the field and not burnAction(), which would add an action just to switch it off.
  if (_burnAction) _burnAction->SetEnabled(false);
}

void zvCHAPSBehaviour::Perish() {
  _onFire = false;
  if (const auto breakable = Get<zvBreakable>()) breakable->BreakObject();
  if (const auto breakable = Get<zvBreakableObject>()) breakable->BreakObject();
  if (Get<zvIgnitionZone>()) {
    Owner()->SetActive(false);
    Destroy(Owner());
  }
}

// The task counts as complete once the fire is out, whether it was extinguished or burned down in
// this very step. Ignite opens it again.
void zvCHAPSBehaviour::ProcessComponent() {
  ProcessChaps();
  if (!_onFire) taskComplete = true;
}

void zvCHAPSBehaviour::ProcessChaps() {
  if (!_onFire) return;
  if (onFireAndIncediary()) zvFireManager::CheckIgnite(IncendiaryCentre(), kIncendiaryRadius);
  if (!isCombustable()) return;
  const float seconds = burnTime().Seconds();
  // With a limit of 10, timed fuel lasts just over 10 seconds. Under MASS with a combustionMass of
  // 2 the product passes 10 just after 5 seconds.
  const float burnt = fuelType() == zvCHAPSCombustionFuel::MASS ? seconds * combustionMass : seconds;
  if (burnt <= CHAPSMaterial->combustableDuration) return;
  // Extinguish must come first: Perish clears _onFire, after which Extinguish would return early
  // and leave the burn action enabled.
  Extinguish();
  Perish();
}

// The kinds.

Ref<zvCHAPSBurnAction> zvCHAPSBehaviourVehicle::AddBurnAction() {
  return Owner()->Add<zvCHAPSBurnActionTransformGroup>();
}

void zvCHAPSBehaviourBBQ::Ignite() {
  if (!bbq) bbq = Get<zvBBQSystem>();
  // A closed barbecue, or an object without a zvBBQSystem, does not catch fire.
  if (bbq && bbq->isOpen) zvCHAPSBehaviour::Ignite();
}

Ref<zvCHAPSBurnAction> zvCHAPSBehaviourBBQ::AddBurnAction() { return Owner()->Add<zvCHAPSBurnActionTransformGroup>(); }

Ref<zvAvatar> zvCHAPSBehaviourCreature::avatar() {
  if (!_avatar) _avatar = Get<zvAvatar>();
  return _avatar;
}

void zvCHAPSBehaviourCreature::Ignite() {
  const Ref<zvAvatar> creature = avatar();
  const Ref<zvAvatarPhysiology> physiology = creature ? creature->physiology() : nullptr;
  if (physiology && physiology->fireProof) return;
  // The base may refuse to ignite, or the creature may burn already. Comparing before and after
  // registers the behaviour with the avatar once per fire.
  const bool wasOnFire = onFire();
  zvCHAPSBehaviour::Ignite();
  if (creature && onFire() && !wasOnFire) creature->AddCHAPSAvatarComponent(this);
}

void zvCHAPSBehaviourCreature::Perish() {
  const Ref<zvAvatar> creature = avatar();
  if (const Ref<zvAvatarPhysiology> physiology = creature ? creature->physiology() : nullptr) {
    // Killed before the base runs, because the base may destroy the owner.
    physiology->health()->InstantKill();
  }
  zvCHAPSBehaviour::Perish();
}

// Fire spreads from the core position given by the controllers, or from the owner's own position
// if there are none.
Vec3 zvCHAPSBehaviourCreature::IncendiaryCentre() {
  const Ref<zvAvatar> creature = avatar();
  const Ref<zvAvatarControllerManager> controllers = creature ? creature->controllerManager() : nullptr;
  return controllers ? controllers->GetCorePosition() : Owner()->Position();
}

void zvCHAPSBehaviourCreature::ProcessPostTransitionUpdate(const Ref<zvAvatar>& burning) {
  if (!onFire()) return;
  // An action of another class found on the object fails this cast and gets no creature pass.
  if (const auto action = _burnAction.As<zvCHAPSBurnActionCreature>()) action->CreatureBurnAction(burning);
}

Ref<zvCHAPSBurnAction> zvCHAPSBehaviourCreature::AddBurnAction() { return Owner()->Add<zvCHAPSBurnActionCreature>(); }

}  // namespace game
