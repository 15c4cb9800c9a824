/*
 * Starts a burn from a material and emits flames, with optional smoke, while the action is
 * started. StartAction copies the material's effects into the component, and a per-frame or
 * per-avatar update then hands positions to EmitAt. Each place keeps its own pair of timers, so
 * several places can burn without sharing one pace.
 */
#include "game/body/physiology/chaps_burn_action.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/body/physiology/chaps_material.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvCHAPSAction, "zvCHAPS") { ZV_FIELDS(autoStart, actionStarted); }
ZV_DESCRIBE(zvCHAPSBurnAction, "zvCHAPS") { ZV_FIELDS(useSmoke, defaultFire, defaultSmoke, flame, smoke); }
ZV_DESCRIBE(zvCHAPSBurnActionCreature, "zvCHAPS") {}
ZV_DESCRIBE(zvCHAPSBurnActionTransformGroup, "zvCHAPS") { ZV_FIELDS(burnLocations); }

// With no material passed, the flame and smoke already set on the component stay in use.
void zvCHAPSAction::Enabled() {
  if (autoStart) StartAction(nullptr);
}

void zvCHAPSAction::StartAction(const Ref<zvCHAPSMaterial>& /*material*/) { actionStarted = true; }

void zvCHAPSBurnAction::StartAction(const Ref<zvCHAPSMaterial>& material) {
  if (material) {
    // An empty name keeps the effect set before, while useSmoke is always taken from the material.
    if (!material->flame.empty()) flame = material->flame;
    useSmoke = material->useSmoke;
    if (!material->smoke.empty()) smoke = material->smoke;
    fireEmissionTimers = {};
  }
  zvCHAPSAction::StartAction(material);
}

void zvCHAPSBurnAction::UpdateAction() {
  if (actionStarted) EmitAt(Owner()->Position(), fireEmissionTimers);
}

void zvCHAPSBurnAction::EmitAt(const Vec3& position, zvFireEmissionTimers& timers) {
  zvEmitterManager::Emit(kEmitters, flame, position, kIdentity, {.timer = &timers.fireTimer});
  if (useSmoke) zvEmitterManager::Emit(kEmitters, smoke, position, kIdentity, {.timer = &timers.smokeTimer});
}

void zvCHAPSBurnActionCreature::CreatureBurnAction(const Ref<zvAvatar>& avatar) {
  if (!actionStarted || !avatar) return;
  const Ref<zvCharacterRigManager> rigs = avatar->rigManager();
  const Ref<zvCharacterRig> rig = rigs ? rigs->activeRig : nullptr;
  if (!rig) return;
  for (int bone = 0; bone < rig->bones.Count(); ++bone) {
    // Timers are matched to bones by index, so a null bone still gets its pair; adding one per
    // pass is enough because bone rises by one.
    if (bone >= boneEmissionTimers.Count()) boneEmissionTimers.Add({});
    if (rig->bones[bone]) EmitAt(rig->bones[bone]->Position(), boneEmissionTimers[bone]);
  }
}

void zvCHAPSBurnActionTransformGroup::UpdateAction() {
  if (!actionStarted) return;
  // The body is looked up once, on the first burning update, and falls back to this object. Its
  // position is still read each time, so the fire follows it.
  if (!_hasLocations) {
    const Ref<RigidBody> body = GetInChildren<RigidBody>();
    burnLocations = {body ? body->Owner() : Owner()};
    _hasLocations = true;
  }
  for (int place = 0; place < burnLocations.Count(); ++place) {
    if (place >= vehicleEmissionTimers.Count()) vehicleEmissionTimers.Add({});
    if (burnLocations[place]) EmitAt(burnLocations[place]->Position(), vehicleEmissionTimers[place]);
  }
}

}  // namespace game
