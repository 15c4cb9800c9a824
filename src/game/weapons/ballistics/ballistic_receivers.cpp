/*
 * Gives the targets of shots their behaviour: a detection passes the impact on to its listeners,
 * and both receivers look up the world object they belong to when first asked.
 */
#include "game/weapons/ballistics/ballistic_receivers.h"

#include "game/avatar/avatar.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvBallisticDetection, "zvBallistics") { ZV_FIELDS(OnShot, impactName); }
ZV_DESCRIBE(zvSmallCreatureImpact, "zvBallistics") {}
ZV_DESCRIBE(zvBallisticsReceiver, "zvBallistics") {}
ZV_DESCRIBE(zvBodyPartReceiver, "zvBallistics") {}

void zvBallisticDetection::BallisticImpact(const zvBallisticImpact& impact, float /*impactMultiplier*/) {
  OnShot(impact, nullptr);
}

Ref<zvObject> zvBallisticDetection::obj() {
  // A failed search is not remembered, so the next call looks again.
  if (!_obj) _obj = zvObject::ScanUpwardForzvObject(Owner());
  return _obj;
}

Ref<zvObject> zvSmallCreatureImpact::obj() {
  if (!_obj) _obj = zvObject::ScanUpwardForzvObject(Owner());
  return _obj;
}

}  // namespace game
