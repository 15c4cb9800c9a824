/*
 * Switches a list of scene objects on, or copies them to a spawn point, when a player's body
 * enters the trigger or a frog takes the seat, depending on `triggerByProximity`.
 */
#include "game/legacy/activate_object.h"

#include "engine/physics/collider.h"
#include "game/core/lists.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvActivateObject, "zvDepreciated") {
  ZV_FIELDS(triggerByProximity, triggerActive, objectsToActivate, useSpawn, spawnTransform);
  ZV_OPERATIONS(ActivateObjects);
}

void zvActivateObject::Started() {
  // Templates to be copied are left as they are; only objects that will be shown in place are
  // hidden first.
  if (!useSpawn) SetAllActive(objectsToActivate, false);
}

void zvActivateObject::TriggerBegan(const Ref<Collider>& other) {
  if (triggerByProximity && triggerActive && zvLimbDetection::IsPlayerBody(other->AttachedBody())) ActivateObjects();
}

void zvActivateObject::ActivatePlayerControl(const Ref<zvFrogPlayer>& /*hostFrog*/,
                                             const Ref<zvFrogPlacement>& /*hostPlacement*/) {
  if (!triggerByProximity && triggerActive) ActivateObjects();
}

void zvActivateObject::ActivateObjects() {
  // Both triggers check this flag, so they fire once. A direct call does not check it and
  // activates again.
  triggerActive = false;
  if (!useSpawn) return SetAllActive(objectsToActivate, true);

  for (const auto& original : objectsToActivate) {
    if (!original) continue;
    const auto copy = Instantiate(original, spawnTransform->Position(), spawnTransform->Rotation());
    copy->SetName(copy->Name() + "_activated");
  }
}

}  // namespace game
