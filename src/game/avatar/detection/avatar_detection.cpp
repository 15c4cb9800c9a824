/*
 * Turns physics contacts into `onAvatarEnter` events that carry an avatar's controller manager. A
 * trigger or collision callback passes the body to `Detect`, which finds its world object and, if
 * asked, the avatars seated in it, and puts each candidate to the virtual `IsValidCreature`. The
 * overrides test their own conditions before they hand over to the base, which keeps the repeat
 * time in `previousObjects`. A yes from the base is also a write to that list, so the check must
 * not be called just to look.
 */
#include "game/avatar/detection/avatar_detection.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/npc/bots/location_data.h"

namespace game {

ZV_DESCRIBE(zvLastObjectDetection, "zvIPACS") { ZV_FIELDS(t, id); }
ZV_DESCRIBE(zvAvatarDetection, "zvIPACS") { ZV_FIELDS(onAvatarEnter, minRepeatTime); }
ZV_DESCRIBE(zvTriggerAvatarDetection, "zvIPACS") { ZV_FIELDS(detectAvatarControllers); }
ZV_DESCRIBE(zvTriggerPlayerDetection, "zvIPACS") {}
ZV_DESCRIBE(zvTriggerCreatureDetection, "zvIPACS") { ZV_FIELDS(ignoreDead); }
ZV_DESCRIBE(zvTriggerCreatureDataDetection, "zvIPACS") { ZV_FIELDS(locationData, ignoreDead); }
ZV_DESCRIBE(zvCollisionAvatarDetection, "zvIPACS") { ZV_FIELDS(locationData, ignoreDead, detectAvatarControllers); }
ZV_DESCRIBE(zvTriggerActivityOnOccupy, "zvIPACS") { ZV_FIELDS(detectVehicles); }

bool zvAvatarDetection::IsValidCreature(const Ref<zvObject>& obj) {
  if (!obj) return false;
  List<zvLastObjectDetection>& seen = previousObjects ? *previousObjects : previousObjects.emplace();
  const float now = Clock::Now();
  // Expired records go before the id is compared, so an object whose time is up passes. With 3
  // seconds, one let through at 10 is refused at 12 and passes at 13, as a refusal does not
  // restart the time. A record is added only when no live one matches, so no id is in the list
  // twice.
  for (int index = 0; index < seen.Count();) {
    if (now - seen[index].t >= minRepeatTime) {
      seen.RemoveAt(index);
      continue;
    }
    if (seen[index].id == obj->id) return false;
    ++index;
  }
  seen.Add({.t = now, .id = obj->id});
  return true;
}

bool zvAvatarDetection::Detect(const Ref<RigidBody>& body, bool seats, bool firstOnly) {
  const Ref<zvObject> object = body ? zvObject::FindzvObjectForBody(body) : nullptr;
  if (!object) return false;
  if (object->IsVehicle() && seats) {
    for (const auto& controller : object->GetAllInChildren<zvAvatarController>()) {
      const Ref<zvAvatarControllerManager> manager = controller->controllerManager;
      // Passes over a controller that is still available or whose manager has no avatar: there is
      // nobody in it to report.
      if (controller->available() || !manager || !manager->avatar()) continue;
      const Ref<zvObject> occupant = manager->avatar()->obj();
      if (!occupant || !occupant->IsCreature() || !IsValidCreature(occupant)) continue;
      onAvatarEnter(manager);
      if (firstOnly) return true;
    }
  }
  // `IsCreature` comes first so that vehicles and props are never recorded as seen.
  if (!object->IsCreature() || !IsValidCreature(object) || !object->IsPhysicsSystem()) return false;
  const Ref<zvAvatarControllerManager> manager = object->physicsSystem()->avatarControllerManager;
  if (!manager) return false;
  onAvatarEnter(manager);
  return true;
}

void zvTriggerAvatarDetection::TriggerBegan(const Ref<Collider>& other) {
  Detect(other->AttachedBody(), detectAvatarControllers, false);
}

bool zvTriggerPlayerDetection::IsValidCreature(const Ref<zvObject>& obj) {
  if (!obj || !obj->IsPhysicsSystem()) return false;
  const Ref<zvAvatarControllerManager> manager = obj->physicsSystem()->avatarControllerManager;
  const Ref<zvAvatar> avatar = manager ? manager->avatar() : nullptr;
  // Refused here, an avatar leaves no record, so it is reported at once if it touches the trigger
  // again under a player's control.
  if (!avatar || !avatar->isControlledByPlayer) return false;
  return Base::IsValidCreature(obj);
}

bool zvTriggerCreatureDetection::IsValidCreature(const Ref<zvObject>& obj) {
  if (!obj || (ignoreDead && obj->isDead())) return false;
  return Base::IsValidCreature(obj);
}

namespace {

/// The entity of the avatar whose body `obj` is, if it is a creature's physics system with a controller manager.
std::optional<Ref<zvAvatarEntity>> EntityOf(const Ref<zvObject>& obj) {
  // There are two kinds of nothing: no value when the object has no physics system or controller
  // manager, and a null entity when the manager has no avatar.
  if (!obj->IsPhysicsSystem()) return std::nullopt;
  const Ref<zvAvatarControllerManager> manager = obj->physicsSystem()->avatarControllerManager;
  if (!manager) return std::nullopt;
  const Ref<zvAvatar> avatar = manager->avatar();
  return avatar ? avatar->avatarEntity() : nullptr;
}

}  // namespace

bool zvTriggerCreatureDataDetection::IsValidCreature(const Ref<zvObject>& obj) {
  if (!obj || (ignoreDead && obj->isDead())) return false;
  const auto entity = EntityOf(obj);
  // Without location data nobody gets in.
  if (!entity || !locationData || !locationData->isValid(*entity)) return false;
  return Base::IsValidCreature(obj);
}

bool zvCollisionAvatarDetection::IsValidCreature(const Ref<zvObject>& obj) {
  if (!obj || (ignoreDead && obj->isDead())) return false;
  // An avatar that the data lets in is reported at every collision, without the repeat time.
  if (const auto entity = EntityOf(obj)) return *entity && locationData && locationData->isValid(*entity);
  // Reached just for an object that `EntityOf` has no value for; the repeat time holds for it.
  return Base::IsValidCreature(obj);
}

void zvCollisionAvatarDetection::CollisionBegan(const Collision& collision) {
  Detect(collision.body, detectAvatarControllers, false);
}

bool zvTriggerActivityOnOccupy::IsValid(const Ref<Collider>& collider) {
  // Asking is not free of effects: a yes has already raised `onAvatarEnter` and started the repeat
  // time.
  return Detect(collider->AttachedBody(), detectVehicles, true);
}

void zvTriggerActivityOnOccupy::TriggerBegan(const Ref<Collider>& other) {
  if (IsEnabled()) _occupied = IsValid(other);
}

void zvTriggerActivityOnOccupy::TriggerStayed(const Ref<Collider>& other) {
  if (IsEnabled()) _occupied = IsValid(other);
}

}  // namespace game
