/*
 * Connects an avatar's entry to a door, a motor or an explosion, and separately turns hinged
 * bodies to their closed angles. Initialize subscribes an activator to its detection, whose event
 * then reaches the subclass's OnAvatarEnter. Doors and motors get their request at once, while an
 * explosion only raises a flag that LateFrame spends.
 */
#include "game/mechanics/doors/door_activators.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/weapons/ballistics/explosion_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarActivator, "zvMechanics") { ZV_FIELDS(avatarDetection); }
ZV_DESCRIBE(zvActivateDoor, "zvMechanics") { ZV_FIELDS(door); }
ZV_DESCRIBE(zvActivateMotor, "zvMechanics") { ZV_FIELDS(motor); }
ZV_DESCRIBE(zvActivateExplosion, "zvMechanics") {
  ZV_FIELDS(explosionData, explosionLocation);
  ZV_OPERATIONS(ScheduleExplosion);
}
ZV_DESCRIBE(zvDoorElement, "zvMechanics") { ZV_FIELDS(doorBody, closeOnInit, closeAngle); }
ZV_DESCRIBE(zvDoorFixing, "zvMechanics") { ZV_FIELDS(doorElements); }

void zvAvatarActivator::Initialize() {
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  // Nothing is subscribed on this path, so the activator then reacts to direct calls alone.
  if (!avatarDetection) return LogError("zvTool Spawner no trigger found");
  avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
}

void zvActivateDoor::OnAvatarEnter(const Ref<zvAvatarControllerManager>& /*manager*/) {
  if (door) door->RequestDoor();
}

void zvActivateMotor::OnAvatarEnter(const Ref<zvAvatarControllerManager>& /*manager*/) {
  if (motor) motor->RequestMotor();
}

void zvActivateExplosion::LateFrame() {
  zvAvatarActivator::LateFrame();
  // Reading and clearing in one step merges several requests made before this point into one
  // explosion.
  if (!std::exchange(requireExplosion, false)) return;
  const Ref<SceneObject> at = explosionLocation ? explosionLocation : Owner();
  zvExplosionManager::Explode(explosionData, at->Position(), at->Rotation(), -1);
}

void zvDoorFixing::Init() {
  // The flag is set before the loop, so enabling the object again does not shut doors that have
  // moved since.
  if (std::exchange(inited, true)) return;
  for (const auto& element : doorElements) {
    if (!element.closeOnInit || !element.doorBody) continue;
    const Ref<SceneObject> door = element.doorBody->Owner();
    const Vec3 euler = door->LocalEuler();
    door->SetLocalEuler({euler.x, element.closeAngle, euler.z});
  }
}

}  // namespace game
