/*
 * Runs a cubicle's timed sequence, started when it takes control of a player, and an object that
 * is hidden on creation until an operation shows it.
 */
#include "game/core/scenes/toilet_set_pieces.h"

#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/players/player_management.h"

namespace game {

ZV_DESCRIBE(zvRocketPortaloo, "zvPortaloo") { ZV_OPERATIONS(OpenDoor, CloseDoor); }

ZV_DESCRIBE(zvMysteryToiletUnlockableObject, "zvPortaloo") {
  ZV_FIELDS(lockedObject);
  ZV_OPERATIONS(MysteryToiletPassthrough);
}

void zvRocketPortaloo::ActivatePlayerControl(const Value& /*table*/) { Start(ToiletProcess()); }

Routine zvRocketPortaloo::ToiletProcess() {
  // Set before the first wait, because OpenDoor and CloseDoor do nothing while it holds; a door
  // operation that arrives mid-sequence cannot move the door.
  isControlled = true;
  if (autoDoor) autoDoor->CloseDoor();
  co_await Seconds(kShutSeconds);
  PlayAtCubicle(plopSound);
  co_await Seconds(kPlopSeconds);
  Fart();
  co_await Seconds(kGasSeconds);
  // Reached only after all three waits, so the respawn point stays as it was until then.
  zvPlayerManagement::SetSpawnLocationString(kSpawnLocation);
}

void zvRocketPortaloo::OpenDoor() {
  if (!isControlled) SetDoor(true);
}

void zvRocketPortaloo::CloseDoor() {
  if (!isControlled) SetDoor(false);
}

void zvMysteryToiletUnlockableObject::Created() {
  if (lockedObject) lockedObject->SetActive(false);
}

void zvMysteryToiletUnlockableObject::MysteryToiletPassthrough() {
  if (lockedObject) lockedObject->SetActive(true);
}

}  // namespace game
