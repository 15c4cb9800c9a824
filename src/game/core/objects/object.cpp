/*
 * Ties a world object to the registry and to the parts that act for it: physics system, vehicle,
 * prop, LOD and floating hulls. `Initialize` picks the parts by the flags in `objectType` and
 * registers the object; `CheckStatus` then brings its LOD, water state and components up to date.
 * Many queries are passed on to the physics system or the prop, some of which are found on first
 * use. `Destroy` takes the object out of the registry, after which hiding, culling and activation
 * have no effect.
 */
#include "game/core/objects/object.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/lod_water.h"
#include "game/core/objects/object_lod.h"
#include "game/core/objects/object_manager.h"
#include "game/core/objects/vehicle_system.h"
#include "game/core/scan.h"
#include "game/environment/water/floating_hull.h"
#include "game/environment/water/water_manager.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvObject, "zvSystem") {
  ZV_FIELDS(objectType, initOnStart, OnPrepareForExplosion, OnPrepareMoveObject, OnPostMoveObject);
  ZV_OPERATIONS(ForceInit, Destroy, Hide, UnHide, ForceLimp);
}

Ref<zvObject> zvObject::ScanUpwardForzvObject(const Ref<SceneObject>& start) {
  return zvScan::ScanUpwardForType<zvObject>(start);
}

Ref<zvObject> zvObject::FindzvObjectForBody(const Ref<RigidBody>& body) {
  return body ? ScanUpwardForzvObject(body->Owner()) : nullptr;
}

Ref<zvObject> zvObject::FindObjectFromContact(const Collision& contact) {
  if (!contact.collider) return nullptr;
  // With a body, the search starts at the body's object, which may sit higher than the collider
  // that was hit.
  return contact.body ? FindzvObjectForBody(contact.body) : ScanUpwardForzvObject(contact.collider->Owner());
}

void zvObject::Started() {
  if (initOnStart) ForceInit();
}

void zvObject::ForceInit() {
  // Returning here also skips `Activate`, so a repeated call does not wake an object that was
  // deactivated.
  if (initialized) return;
  Initialize();
  Activate();
}

void zvObject::Initialize() {
  if (initialized) return;
  // `CheckWaterStatus` acts only when the answer differs from this flag, so the flag and the hulls
  // have to start in agreement, both dry.
  wasInWater = false;
  DisableAllWaterObjects();
  // The test also has an effect: the first call to `physicsSystem` finds the system and runs its
  // `Init`.
  if (IsOfType(zvObjectType::PhysicsSystem) && !physicsSystem()) {
    LogInfo("error phjysics system not real on :: {}", Name());
  }
  if (IsOfType(zvObjectType::Vehicle)) vehicleSystem = GetInChildren<zvVehicleSystem>();
  if (IsOfType(zvObjectType::Portable)) prop = GetInChildren<zvPropItem>();
  if (IsFloatable()) _LODWater = Get<zvLODWater>();
  objectComponents = GetAllInChildren<zvObjectComponent>();
  for (const Ref<zvObjectComponent>& component : objectComponents) component->SetObj(this);
  zvObjectManager::RegisterObject(this);
  initialized = true;
  // A hull that starts in the water floats from the start: the manager's checks wait for the world to load.
  if (IsFloatable() && !GetAllInChildren<FloatingHull>(Inactive::Include).IsEmpty()) CheckWaterStatus();
}

void zvObject::Destroy() {
  LogError("Please Destory Object {}", id);
  if (destroyed) return;
  destroyed = true;
  // An object that was never initialized was never registered by it either, so there is nothing to
  // undo.
  if (initialized) UnRegister();
  zvObjectManager::DestroyObject(this);
  // Switched off at once, because the registry destroys with a delay.
  Owner()->SetActive(false);
}

void zvObject::UnRegister() {
  if (IsFloatable()) RemoveWaterObjects();
  if (IsPhysicsSystem()) {
    _physicsSystem->UnRegister();
  } else if (IsOfType(zvObjectType::PhysicsSystem)) {
    LogInfo("error physics system not real on :: {}", Name());
  }
  if (IsOfType(zvObjectType::Portable) && prop) prop->UnRegister();
  zvObjectManager::UnRegisterObject(this);
}

void zvObject::Hide() {
  if (destroyed || hidden) return;
  // While this is set, `Cull` and `UnCull` do nothing, so a change in the level of detail cannot
  // put a hidden object back on the active list.
  hidden = true;
  Owner()->SetActive(false);
  zvObjectManager::CullObject(this);
}

void zvObject::UnHide() {
  if (destroyed || !hidden) return;
  Owner()->SetActive(true);
  hidden = false;
  zvObjectManager::UnCullObject(this);
}

void zvObject::Cull() {
  if (!hidden && !destroyed) zvObjectManager::CullObject(this);
}

void zvObject::UnCull() {
  if (!hidden && !destroyed) zvObjectManager::UnCullObject(this);
}

void zvObject::Activate() {
  if (!destroyed) isActive = true;
}

void zvObject::Deactivate() {
  if (!destroyed) isActive = false;
}

void zvObject::CheckStatus() {
  // The LOD goes first because the water check reads what it may change: the culled flag and the
  // water physics state.
  CheckLODStatus();
  CheckWaterStatus();
  for (const Ref<zvObjectComponent>& component : objectComponents) {
    if (component) component->ProcessComponent();
  }
}

void zvObject::CheckLODStatus() { LOD()->ProcessLOD(GetCenterPosition()); }

Ref<zvObjectLOD> zvObject::LOD() {
  if (!_LOD) _LOD = Get<zvObjectLOD>();
  if (_LOD) return _LOD;
  // Made on demand when none was authored. `_LOD` is assigned before the culler is created, so a
  // reactor that calls back here gets this one instead of adding a second.
  _LOD = Owner()->Add<zvObjectLOD>();
  _LOD->CreateDefaultLODS();
  _LOD->useBirdsEye = IsCreature();
  // By the flag, because a reactor asks for this before the vehicle's facet has been found.
  if (!IsOfType(zvObjectType::Vehicle)) _LOD->CreateLODCuller();
  return _LOD;
}

Ref<zvPhysicsSystem> zvObject::physicsSystem() {
  if (_physicsSystem || !IsOfType(zvObjectType::PhysicsSystem)) return _physicsSystem;
  _physicsSystem = GetInChildren<zvPhysicsSystem>();
  // The system is cached before its `Init` runs, so a call back here during `Init` returns it and
  // does not start over.
  if (_physicsSystem) _physicsSystem->Init();
  return _physicsSystem;
}

Ref<zvFAPSIdentity> zvObject::FAPSIdentity() {
  if (!_FAPSIdentity) _FAPSIdentity = Get<zvFAPSIdentity>();
  return *_FAPSIdentity;
}

Ref<zvCHAPSBehaviour> zvObject::chaps() {
  if (_chaps) return _chaps;
  _chaps = GetOrAdd<zvCHAPSBehaviour>();
  // Listed so that `CheckStatus` processes it too. One that `Initialize` had already gathered is
  // not added again, which would process it twice.
  objectComponents.AddUnique(_chaps);
  return _chaps;
}

Ref<RigidBody> zvObject::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

const List<Ref<RigidBody>>& zvObject::bodies() {
  // Gathered once, so bodies that join or leave the children later do not change the list.
  if (!_bodies) _bodies = GetAllInChildren<RigidBody>();
  return *_bodies;
}

// Callers go on to use `_physicsSystem` directly: a non-empty answer here means that the call has
// filled it.
Ref<zvPhysicsSystem> zvObject::CreatureSystem() { return IsCreature() ? physicsSystem() : nullptr; }

bool zvObject::IsPortable() {
  if (!IsOfType(zvObjectType::Portable)) return false;
  // A creature's facet decides for itself; anything else is portable once `Initialize` has found
  // its prop.
  return CreatureSystem() ? _physicsSystem->IsPortable() : static_cast<bool>(prop);
}

// Something that is not portable counts as available, whereas a portable creature without a prop
// does not.
bool zvObject::IsAvailable() { return !IsPortable() || (prop && prop->isAvailable()); }

bool zvObject::IsHeldProp() { return IsPortable() && prop && prop->IsHeld(); }

bool zvObject::IsPhysical() { return !IsHeldProp() && (!IsPhysicsSystem() || _physicsSystem->IsPhysical()); }

bool zvObject::CanTeleport(const zvTeleportData& data) {
  return !IsHeldProp() && (!IsPhysicsSystem() || _physicsSystem->CanTeleport(data));
}

// Asking this gives the object a `zvCHAPSBehaviour` if it had none.
bool zvObject::isFlammable() { return chaps()->isFlammable(); }

float zvObject::mass() {
  if (IsPhysicsSystem()) return _physicsSystem->mass();
  return body() ? _body->Mass() : 0;
}

bool zvObject::isDead() { return CreatureSystem() && _physicsSystem->isDead(); }
bool zvObject::isShark() { return CreatureSystem() && _physicsSystem->isShark(); }
bool zvObject::isAlligator() { return CreatureSystem() && _physicsSystem->isAlligator(); }
bool zvObject::isFrog() { return CreatureSystem() && _physicsSystem->isFrog(); }
bool zvObject::isPig() { return CreatureSystem() && _physicsSystem->isPig(); }
bool zvObject::isSnowman() { return CreatureSystem() && _physicsSystem->isSnowman(); }
bool zvObject::isPlayer() { return CreatureSystem() && _physicsSystem->isPlayer(); }
// Anything that is not a creature counts as valid prey, while the queries above answer false for
// it.
bool zvObject::isValidPrey() { return !CreatureSystem() || _physicsSystem->isValidPrey(); }

// Each call also stores its answer in `lastActivePosition`, so this is more than a query.
Vec3 zvObject::GetCenterPosition() {
  if (IsVehicle()) return lastActivePosition = vehicleSystem->GetCorePosition();
  return lastActivePosition = IsPhysicsSystem() ? _physicsSystem->GetCorePosition() : Owner()->Position();
}

void zvObject::RotateBy(const Quat& deltaRotation) {
  if (body()) {
    _body->SetRotation(_body->Rotation() * deltaRotation);
    zvPhysicsSystem::RotateVelocities(_body, deltaRotation);
    return;
  }
  const Vec3 center = GetCenterPosition();
  // The pivot is the centre, not the object's origin. For a half turn about the vertical, with the
  // origin at x = 0 and the centre at x = 2, the new origin is 2 - (-2) = 4, still 2 away from the
  // centre.
  Owner()->SetPose(center - deltaRotation * (center - Owner()->Position()), Owner()->Rotation() * deltaRotation);
  if (IsPhysicsSystem()) _physicsSystem->RotateBy(deltaRotation);
  // A vehicle's facet is usually its physics system too, and must not turn its velocities twice.
  if (IsVehicle() && vehicleSystem != _physicsSystem) vehicleSystem->RotateBy(deltaRotation);
}

void zvObject::MoveBy(const Vec3& diff) {
  if (body()) LogInfo("tyransalate object {}", diff);
  Owner()->SetPosition(Owner()->Position() + diff);
}

void zvObject::ForceLimp() {
  if (IsPhysicsSystem()) _physicsSystem->ForceLimp();
}

bool zvObject::IsInWaterZone(const Vec3& position) {
  // A culled object, or one on cheaper water physics, counts as dry wherever it is, which makes
  // `CheckWaterStatus` switch its hulls off.
  if (_LOD && _LOD->culled) return false;
  if (_LODWater && _LODWater->GetCurrentWaterLODState() != zvLODWaterState::FULL_WATER_PHYSICS) return false;
  return zvWaterManager::InWaterZone(position);
}

void zvObject::CheckWaterStatus() {
  if (IsInWaterZone() == wasInWater) return;
  // Reached only on a crossing, so the flag can simply be flipped, and `waterChangeTime` counts
  // from the last crossing.
  wasInWater = !wasInWater;
  SetWaterObjectsEnabled(wasInWater);
  waterChangeTime.Restart();
}

void zvObject::RefreshWaterObjects() {
  _waterObjects.Clear();
  if (IsFloatable()) _waterObjects = GetAllInChildren<FloatingHull>(Inactive::Include);
  _dirtyWater = false;
}

bool zvObject::hasWaterObjects() {
  // Searches the children on each call, unlike `GetAllWaterObjects`, which does so only when the
  // list is marked dirty.
  RefreshWaterObjects();
  return !_waterObjects.IsEmpty();
}

const List<Ref<FloatingHull>>& zvObject::GetAllWaterObjects() {
  if (_dirtyWater) RefreshWaterObjects();
  // Hulls may have been destroyed since the search. The callers below use each entry without a
  // check and rely on this purge.
  _waterObjects.RemoveWhere([](const Ref<FloatingHull>& hull) { return !hull; });
  return _waterObjects;
}

List<Ref<FloatingHull>> zvObject::GetWaterObjects() {
  // This is a copy, so filtering it leaves the cached list whole and disabled hulls can still be
  // switched on later.
  List<Ref<FloatingHull>> enabled = GetAllWaterObjects();
  enabled.RemoveWhere([](const Ref<FloatingHull>& hull) { return !hull->IsEnabled(); });
  return enabled;
}

void zvObject::SetWaterObjectsEnabled(bool enabled) {
  for (const Ref<FloatingHull>& hull : GetAllWaterObjects()) hull->SetEnabled(enabled);
}

void zvObject::RemoveWaterObjects() {
  for (const Ref<FloatingHull>& hull : _waterObjects) engine::Destroy(hull);
  _waterObjects.Clear();
}

}  // namespace game
