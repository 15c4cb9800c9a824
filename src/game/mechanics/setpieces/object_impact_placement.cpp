/*
 * Places a marker where an object lands on a surface. The collision surface and the trigger
 * detection each gather reports by object ID and release one object's list per physics step. A
 * gate passes the objects found by its trigger to a placement as awaited, and the placement
 * answers the surface's impacts by creating or moving that object's marker. The vehicle variant
 * changes which objects count and whose profile picks the marker.
 */
#include "game/mechanics/setpieces/object_impact_placement.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_manager.h"
#include "game/core/objects/physics_system.h"
#include "game/core/objects/vehicle_system.h"

namespace game {

ZV_DESCRIBE(zvObjectImpact, "zvMechanics") { ZV_FIELDS(timeStamp, objId, point, normal, separation); }
ZV_DESCRIBE(zvObjectDetection, "zvMechanics") { ZV_FIELDS(timeStamp, objId); }
ZV_DESCRIBE(zvObjectCollisionSurface, "zvMechanics") {
  ZV_FIELDS(OnObjectImpacts, processOnStart, _processContacts);
  ZV_OPERATIONS(ActivateCollisions, DeactivateCollisions);
}
ZV_DESCRIBE(zvObjectTriggerDetection, "zvMechanics") {
  ZV_FIELDS(OnObjectTrigger, processOnStart, _processTrigger);
  ZV_OPERATIONS(ActivateDetections, DeactivateCollisions);
}
ZV_DESCRIBE(zvActivateImpactSurface, "zvMechanics") { ZV_FIELDS(targetSurface, _triggerDetection); }
ZV_DESCRIBE(zvTargetMarkerDefinition, "zvMechanics") { ZV_FIELDS(profile, profileMarker); }
ZV_DESCRIBE(zvObjectImpactPlacement, "zvMechanics") {
  ZV_FIELDS(_objectCollisionSurface, defaultMarkerPrefab, markerDefinitions, onlyAwaitObjects);
  ZV_OPERATIONS(ActivateChallenge);
}
ZV_DESCRIBE(zvVehicleObjectImpactPlacement, "zvMechanics") {}

namespace {

/// The avatar of a creature's world object, through its physics facet's controller manager.
Ref<zvAvatar> AvatarOf(const Ref<zvObject>& object) {
  const Ref<zvPhysicsSystem> system = object ? object->physicsSystem() : nullptr;
  // The manager is read only once the system confirms that it has one.
  if (!system || !system->hasAvatarControllerManager()) return nullptr;
  return system->avatarControllerManager->avatar();
}

}  // namespace

// The collision surface.

void zvObjectCollisionSurface::Started() {
  if (processOnStart) ActivateCollisions();
}

void zvObjectCollisionSurface::ActivateCollisions() {
  // Starts from an empty map, so contacts gathered earlier are not reported as new.
  objectImpacts.Clear();
  _processContacts = true;
}

void zvObjectCollisionSurface::DeactivateCollisions() {
  // Impacts still waiting for their physics step are discarded, not delivered.
  objectImpacts.Clear();
  _processContacts = false;
}

void zvObjectCollisionSurface::ProcessCollision(const Collision& collision) {
  if (_processContacts) CollectContacts(collision);
}

void zvObjectCollisionSurface::CollectContacts(const Collision& collision) {
  const Ref<zvObject> object = zvObject::FindObjectFromContact(collision);
  if (!object) return;
  // Contacts of several collisions add up here until the object's turn comes. The entry is made
  // even if the collision has no contacts, so a listener can receive an empty list.
  List<zvObjectImpact>& list = objectImpacts[object->id];
  for (const ContactPoint& contact : collision.contacts) {
    list.Add({.timeStamp = Clock::Now(),
              .objId = object->id,
              .point = contact.point,
              .normal = contact.normal,
              .separation = contact.separation});
  }
}

void zvObjectCollisionSurface::PhysicsStep() {
  // Without a subscriber the impacts stay in the map and keep growing until one arrives or the
  // surface is switched on or off.
  if (!_processContacts || objectImpacts.IsEmpty() || !OnObjectImpacts.HasSubscribers()) return;
  auto first = objectImpacts.begin();
  const int id = (*first).first;
  // The list is taken by value and its entry removed before the event fires, so a listener may
  // clear the map by deactivating the surface. With three objects waiting, the last is reported in
  // the third step.
  const List<zvObjectImpact> impacts = (*first).second;
  objectImpacts.Remove(id);
  OnObjectImpacts(impacts);
}

// The trigger detection.

void zvObjectTriggerDetection::Started() {
  if (processOnStart) ActivateDetections();
}

void zvObjectTriggerDetection::ActivateDetections() {
  detectedObjects.Clear();
  _processTrigger = true;
}

void zvObjectTriggerDetection::DeactivateCollisions() {
  detectedObjects.Clear();
  _processTrigger = false;
}

void zvObjectTriggerDetection::TriggerBegan(const Ref<Collider>& other) {
  if (!_processTrigger || !other) return;
  // The search goes up from the collider's owner, so a child part counts as its whole object.
  // Several parts entering add several detections to one list.
  const Ref<zvObject> object = zvObject::ScanUpwardForzvObject(other->Owner());
  if (!object) return;
  detectedObjects[object->id].Add({.timeStamp = Clock::Now(), .objId = object->id});
}

void zvObjectTriggerDetection::PhysicsStep() {
  if (!_processTrigger || detectedObjects.IsEmpty() || !OnObjectTrigger.HasSubscribers()) return;
  auto first = detectedObjects.begin();
  const int id = (*first).first;
  const List<zvObjectDetection> detections = (*first).second;
  // Removed before the event for the same reason as in the collision surface: a listener can then
  // clear the map without harm.
  detectedObjects.Remove(id);
  OnObjectTrigger(detections);
}

// The gate.

Ref<zvObjectTriggerDetection> zvActivateImpactSurface::triggerDetection() {
  // Found or added on first use, so the gate needs no detector assigned beforehand.
  if (!_triggerDetection) _triggerDetection = GetOrAdd<zvObjectTriggerDetection>();
  return _triggerDetection;
}

void zvActivateImpactSurface::Started() {
  triggerDetection()->OnObjectTrigger.Add(this, &zvActivateImpactSurface::OnObjectTrigger);
}

void zvActivateImpactSurface::OnObjectTrigger(const List<zvObjectDetection>& detections) {
  LogInfo("Start detection process for obejcts {}", detections.Count());
  for (const zvObjectDetection& detection : detections) {
    const Ref<zvObject> object = zvObjectManager::GetObjectById(detection.objId);
    // Several detections of one object are harmless, as AwaitObject ignores a null object and an
    // ID it already holds.
    if (targetSurface) targetSurface->AwaitObject(object);
  }
}

// The placement.

Ref<zvObjectCollisionSurface> zvObjectImpactPlacement::objectCollisionSurface() {
  if (!_objectCollisionSurface) _objectCollisionSurface = GetOrAdd<zvObjectCollisionSurface>();
  return _objectCollisionSurface;
}

void zvObjectImpactPlacement::Started() {
  objectCollisionSurface()->OnObjectImpacts.Add(this, &zvObjectImpactPlacement::OnObjectImpacts);
}

void zvObjectImpactPlacement::AwaitObject(const Ref<zvObject>& object) {
  if (!object || awaitingObjects.Contains(object->id)) return;
  LogInfo("Add to awating objects {}", object->id);
  awaitingObjects.Add(object->id);
}

Ref<SceneObject> zvObjectImpactPlacement::MarkerOf(int objId) const {
  // Null until the first impacts arrive, because the map is created only then.
  return markersByObjectId ? markersByObjectId->Get(objId) : nullptr;
}

// Uses only the first impact of a list for the position. If object 7 is awaited and lands with two
// contacts, its marker goes to the first and 7 is no longer awaited. With onlyAwaitObjects set,
// its next landing is ignored until it is detected again.
void zvObjectImpactPlacement::OnObjectImpacts(const List<zvObjectImpact>& impacts) {
  if (!markersByObjectId) markersByObjectId.emplace();
  if (impacts.IsEmpty()) return;
  const zvObjectImpact& first = impacts[0];
  const Ref<zvObject> object = zvObjectManager::GetObjectById(first.objId);
  // Tested before the awaited list, so an object that does not qualify keeps its place there.
  if (!IsValidObject(object)) return;
  if (onlyAwaitObjects) {
    if (!awaitingObjects.Contains(first.objId)) return;
    for (const zvObjectImpact& impact : impacts) LogInfo("separation {}", impact.separation);
    // The wait is used up here, even if no prefab is found further down.
    awaitingObjects.Remove(first.objId);
  }
  // An object keeps one marker, which later impacts move instead of adding another.
  if (const Ref<SceneObject> marker = markersByObjectId->Get(first.objId)) {
    marker->SetPosition(first.point);
    return;
  }
  const Ref<SceneObject> prefab = GetMarkerPrefab(object);
  if (!prefab) return;
  markersByObjectId->Set(first.objId, Instantiate(prefab, first.point, Owner()->Rotation()));
}

bool zvObjectImpactPlacement::IsValidObject(const Ref<zvObject>& object) { return object && object->isFrog(); }

Ref<SceneObject> zvObjectImpactPlacement::GetMarkerPrefab(const zvObjectImpact& impact) {
  return GetMarkerPrefab(zvObjectManager::GetObjectById(impact.objId));
}

Ref<SceneObject> zvObjectImpactPlacement::GetMarkerPrefab(const Ref<zvObject>& object) {
  if (!object) return defaultMarkerPrefab;
  std::string avatarId;
  if (object->isFrog()) {
    const Ref<zvAvatar> avatar = AvatarOf(object);
    const Ref<zvAvatarEntity> entity = avatar ? avatar->avatarEntity() : nullptr;
    if (entity) avatarId = entity->avatarid();
  }
  for (const zvTargetMarkerDefinition& definition : markerDefinitions) {
    // The first matching definition wins, so their order matters. If its marker is empty, null is
    // returned rather than the default, and no marker is placed.
    if (definition.profile && definition.profile->avatarid == avatarId) return definition.profileMarker;
  }
  return defaultMarkerPrefab;
}

// Vehicles.

bool zvVehicleObjectImpactPlacement::IsValidObject(const Ref<zvObject>& object) {
  if (!object || !object->IsVehicle()) return false;
  return !object->vehicleSystem->GetActiveControllers().IsEmpty();
}

Ref<SceneObject> zvVehicleObjectImpactPlacement::GetMarkerPrefab(const Ref<zvObject>& object) {
  Ref<zvObject> chosen = object;
  if (object && object->IsVehicle()) {
    const Ref<zvVehicleSystem> system = object->vehicleSystem;
    // A specialised handler is marked as itself; only the base vehicle system looks up its driver.
    if (&system->GetType() == &zvVehicleSystem::StaticType()) {
      const List<Ref<zvAvatarController>> active = system->GetActiveControllers();
      // The first active controller counts as the driver. If any link from it to an avatar is
      // missing, the vehicle itself stays chosen.
      if (!active.IsEmpty() && active[0] && active[0]->controllerManager) {
        // Only the prefab lookup switches to the driver. The marker is still stored under the ID
        // of the vehicle that landed, and a driver without an object leads to the default marker.
        if (const Ref<zvAvatar> driver = active[0]->controllerManager->avatar()) chosen = driver->obj();
      }
    }
  }
  // The qualified call runs the base lookup instead of entering this override again.
  return zvObjectImpactPlacement::GetMarkerPrefab(chosen);
}

}  // namespace game
