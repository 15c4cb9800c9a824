/*
 * Collects the ids of objects to wait for, ignoring a null object and an id that is already
 * listed.
 */
#include "game/mechanics/object_impact_placement.h"

#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvObjectImpactPlacement, "zvMechanics") { ZV_FIELDS(onlyAwaitObjects); }

void zvObjectImpactPlacement::AwaitObject(const Ref<zvObject>& object) {
  if (!object || awaitingObjects.Contains(object->id)) return;
  LogInfo("Add to awating objects {}", object->id);
  awaitingObjects.Add(object->id);
}

}  // namespace game
