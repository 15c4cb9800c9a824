/*
 * Passes a rider's taking and leaving of a saddle on to the ridden creature. `zvPigSaddleSeat` is
 * the entry point: it runs the base placement, packs rider and placement into a table, and calls
 * the modifier and then the saddle, either of which may be empty. The modifier forwards the table
 * to the creature's frog data, while the saddle ignores it and switches its colliders.
 */
#include "game/legacy/pig_riding.h"

#include "engine/physics/collider.h"

#include "game/frog/character/character_animation_frog.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvPigModifier, "zvDepreciated") {
  ZV_FIELDS(frogData, isFrog);
  ZV_OPERATIONS(ActivatePlayerControl, DeactivatePlayerControl);
}
ZV_DESCRIBE(zvPigSadle, "zvDepreciated") {
  ZV_FIELDS(cols);
  ZV_OPERATIONS(ActivatePlayerControl, DeactivatePlayerControl, HitByBullet);
}
ZV_DESCRIBE(zvLimbTransformTracker, "zvDepreciated") { ZV_FIELDS(trackTransform); }
ZV_DESCRIBE(zvTempPickup, "zvDepreciated") { ZV_FIELDS(lifeTime); }
ZV_DESCRIBE(zvPigSaddleSeat, "zvDepreciated") { ZV_FIELDS(modifier, sadle); }

Ref<zvFrogData> zvPigModifier::FindFrogData() {
  // An assigned creature is kept; otherwise the search starts at the parent, so frog data on this
  // very object is not considered. A failed search is tried again at the next call.
  if (!frogData) {
    const Ref<SceneObject> parent = Owner()->Parent();
    frogData = parent ? parent->GetInParents<zvFrogData>() : nullptr;
  }
  return frogData;
}

void zvPigModifier::ActivatePlayerControl(const Value& table) {
  const Ref<zvFrogData> creature = FindFrogData();
  // Without frog data above it, the modifier does nothing, yet the seat still goes on to switch
  // the saddle's colliders.
  if (!creature) return;
  creature->ActivatePlayerControl(table);
  if (isFrog) return;
  if (const Ref<zvCharacterAnimationFrog> animation = creature->characterAnimation()) {
    animation->minimumSpeed = kCreatureMinimumSpeed;
  }
}

void zvPigModifier::DeactivatePlayerControl(const Value& table) {
  if (const Ref<zvFrogData> creature = FindFrogData()) creature->DeactivatePlayerControl(table);
}

// Begins in the unridden state, so the colliders are triggers before the first rider arrives.
void zvPigSadle::Started() { SetTriggers(true); }
void zvPigSadle::ActivatePlayerControl(const Value& /*table*/) { SetTriggers(false); }
void zvPigSadle::DeactivatePlayerControl(const Value& /*table*/) { SetTriggers(true); }

void zvPigSadle::SetTriggers(bool triggers) {
  for (const Ref<Collider>& collider : cols) {
    if (collider) collider->SetTrigger(triggers);
  }
}

namespace {

Value RideTable(const Ref<zvFrogPlayer>& rider, const Ref<zvFrogPlacement>& placement) {
  return Value::MakeTable({{"frog", Value(rider)}, {"placement", Value(placement)}});
}

}  // namespace

void zvPigSaddleSeat::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                            const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
  const Value table = RideTable(hostFrog, hostPlacement);
  if (modifier) modifier->ActivatePlayerControl(table);
  if (sadle) sadle->ActivatePlayerControl(table);
}

// Leaving runs in the same order as taking the seat, not in reverse: base placement, modifier,
// saddle.
void zvPigSaddleSeat::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                              const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, hostPlacement);
  const Value table = RideTable(hostFrog, hostPlacement);
  if (modifier) modifier->DeactivatePlayerControl(table);
  if (sadle) sadle->DeactivatePlayerControl(table);
}

}  // namespace game::zvDepreciated
