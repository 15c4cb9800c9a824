/*
 * Lights a prop with a flame and times its burning. HitByFire starts the timer routine, and
 * `onFire` is what tells that routine, when it wakes, whether the prop was put out meanwhile.
 */
#include "game/environment/effects/flammable_object.h"

#include "game/environment/effects/fire_manager.h"

namespace game {

ZV_DESCRIBE(zvFlammableObject, "zvEffects") {
  ZV_FIELDS(onFire, flamePrefab, burnTime, destroyOnBurn, startOnFire, firePosition, flame);
  ZV_OPERATIONS(HitByFire, EndBurning);
}

void zvFlammableObject::Started() {
  if (startOnFire) HitByFire();
}

void zvFlammableObject::HitByFire() {
  if (onFire) return;
  onFire = true;
  if (!flamePrefab) flamePrefab = zvFireManager::defaultFlamePrefab();
  if (!firePosition) firePosition = Owner();
  // Without any prefab there is no visible flame, but the prop still burns for its time.
  if (flamePrefab) flame = Instantiate(flamePrefab, firePosition->Position(), firePosition->Rotation(), Owner());
  Start(Burn());
}

void zvFlammableObject::EndBurning() {
  if (!onFire) return;
  onFire = false;
  if (flame) Destroy(flame);
}

Routine zvFlammableObject::Burn() {
  co_await Seconds(burnTime);
  // EndBurning has cleared the flag, so a prop put out in time is not destroyed.
  if (!onFire) co_return;
  if (destroyOnBurn) {
    Destroy(Owner());
  } else {
    onFire = false;
  }
}

}  // namespace game
