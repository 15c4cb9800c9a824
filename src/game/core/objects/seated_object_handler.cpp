/*
 * Swaps two lists of scene objects as seats are taken and left. Init parks the object and
 * subscribes to the seats among its children, whose start and end events then flip isActive and
 * call ActivateObject or ParkObject. The swap runs only when isActive really changes.
 */
#include "game/core/objects/seated_object_handler.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/weapons/ballistics/explosion_manager.h"

namespace game {

ZV_DESCRIBE(zvSeatedObjectHandler, "zvSystem") { ZV_FIELDS(objectBody, activeOnlyObjects, parkedOnlyObjects); }
ZV_DESCRIBE(zvLunarLanderObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvSegwayObjectHandler, "zvSystem") {}

void zvSeatedObjectHandler::Init() {
  // A second Init would subscribe the handlers to the seats again.
  if (std::exchange(_inited, true)) return;
  isActive = false;
  ParkObject();
  ListenToAllControllers();
}

void zvSeatedObjectHandler::ListenToAllControllers() {
  for (const Ref<zvAvatarController>& seat : GetAllInChildren<zvAvatarController>()) {
    seat->OnStartController.Add(this, &Self::StartController);
    seat->OnEndController.Add(this, &Self::EndController);
  }
}

void zvSeatedObjectHandler::StartController() {
  // exchange returns the old flag, so a second rider sitting down changes nothing.
  if (!std::exchange(isActive, true)) ActivateObject();
}

void zvSeatedObjectHandler::EndController() {
  if (std::exchange(isActive, false)) ParkObject();
}

void zvSeatedObjectHandler::ParkObject() {
  // Hiding comes before showing, so an object in both lists ends up shown.
  SetAllActive(activeOnlyObjects, false);
  SetAllActive(parkedOnlyObjects, true);
}

void zvSeatedObjectHandler::ActivateObject() {
  SetAllActive(parkedOnlyObjects, false);
  SetAllActive(activeOnlyObjects, true);
}

Vec3 zvSeatedObjectHandler::GetCorePosition() { return objectBody ? objectBody->Position() : Base::GetCorePosition(); }

void zvSeatedObjectHandler::ExplosiveImpact(const zvExplosionImpact& impact) {
  if (objectBody) zvExplosionManager::ProcessExplosiveImpact(objectBody, impact);
}

Vec3 zvLunarLanderObjectHandler::GetCorePosition() {
  constexpr float kCoreHeight = 0.3f;
  // Follows the body's own up, so the offset tilts with the lander. Without a body there is no
  // offset.
  return Base::GetCorePosition() + (objectBody ? objectBody->Owner()->Up() * kCoreHeight : kZero);
}

}  // namespace game
