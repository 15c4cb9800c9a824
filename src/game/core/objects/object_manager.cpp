/*
 * Keeps the world objects in an active and a culled list, and indexes them by id and by type.
 * Registration fills these, and each late frame checks a slice of both lists, destroys at most one
 * object whose delay has passed, and then clears dead entries from the indexes if the lists held
 * any. The static methods work on the shared instance, which `Instance` creates when needed.
 * Nothing is checked or destroyed while scenes load.
 */
#include "game/core/objects/object_manager.h"

#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/singleton.h"

namespace game {
namespace {

bool IsGone(const Ref<zvObject>& obj) { return !obj; }

}  // namespace

ZV_DESCRIBE(zvObjectManager, "zvSystem") {
  constexpr int kAfterCamerasHaveMoved = 1100;
  describe.Order(kAfterCamerasHaveMoved);
  ZV_FIELDS(maxProcessPerFrame);
}

Ref<zvObjectManager> zvObjectManager::Instance() { return FindManager<zvObjectManager>({.create = "zvObjectManager"}); }

bool zvObjectManager::HasFlag(const Ref<zvObject>& obj, zvObjectType flag) { return obj && obj->IsOfType(flag); }

void zvObjectManager::RegisterObject(const Ref<zvObject>& obj) {
  // An object that has never been registered has the id -1, which is never handed out, so the
  // lookup finds nothing.
  if (IsRegistered(obj)) {
    LogInfo("Already resistered Object {}", obj->Name());
    return;
  }
  zvObjectManager& self = *Instance();
  // Ids only count up, so the id of an object that has left is not given to another.
  obj->id = ++self._nextId;
  (obj->culled ? self._culledRegisteredObjects : self._activeRegisteredObjects).AddUnique(obj);
  self.objectCount = self._activeRegisteredObjects.Count();
  self._objectsById[obj->id] = obj;
  self.AddObjectToGroups(obj);
}

void zvObjectManager::AddObjectToGroups(const Ref<zvObject>& obj) {
  // The first entry files the object under its exact combination, the others under single flags.
  // One with `Body` and `Floating` (1 + 2) lands in groups 3, 1 and 2. With `Floating` alone two
  // entries name the same group, and `AddUnique` keeps it there once.
  const std::pair<zvObjectType, bool> memberships[] = {
      {obj->objectType, true},
      {zvObjectType::Floating, obj->IsFloatable()},
      {zvObjectType::Portable, obj->IsPortable()},
      {zvObjectType::Body, obj->IsBody()},
      {zvObjectType::Creature, obj->IsCreature()},
      {zvObjectType::POI, obj->IsPOI()},
      {zvObjectType::Vehicle, obj->IsVehicle()},
  };
  for (const auto& [type, belongs] : memberships) {
    if (belongs) _objectsByType[type].AddUnique(obj);
  }
}

void zvObjectManager::UnRegisterObject(const Ref<zvObject>& obj) {
  if (!obj) return;
  if (!IsRegistered(obj)) {
    LogInfo("Object not registered{}", obj->Name());
    return;
  }
  zvObjectManager& self = *Instance();
  if (!self._activeRegisteredObjects.Remove(obj)) self._culledRegisteredObjects.Remove(obj);
  self.objectCount = self._activeRegisteredObjects.Count();
  self._objectsById.erase(obj->id);
  // From all groups: a creature may no longer be as portable as it was when it came.
  for (auto& [type, group] : self._objectsByType) group.Remove(obj);
}

bool zvObjectManager::IsRegistered(const Ref<zvObject>& obj) { return obj && GetObjectById(obj->id) == obj; }

// Holds its own reference, since the caller's may be an element of the very list that is changed
// here.
void zvObjectManager::CullObject(Ref<zvObject> obj) {
  if (obj->culled) return;
  obj->culled = true;
  Instance()->_activeRegisteredObjects.Remove(obj);
  Instance()->_culledRegisteredObjects.AddUnique(obj);
}

void zvObjectManager::UnCullObject(Ref<zvObject> obj) {
  if (!obj->culled) return;
  obj->culled = false;
  Instance()->_culledRegisteredObjects.Remove(obj);
  Instance()->_activeRegisteredObjects.AddUnique(obj);
}

void zvObjectManager::DestroyObject(const Ref<zvObject>& obj) { Instance()->_destructions.Add({obj, {}}); }

Ref<zvObject> zvObjectManager::GetObjectById(int id) {
  const auto& objects = Instance()->_objectsById;
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : found->second;
}

bool zvObjectManager::ObjectGroupExists(zvObjectType type) { return Instance()->_objectsByType.contains(type); }

const List<Ref<zvObject>>& zvObjectManager::GetObjectsByType(zvObjectType type) {
  static const zvObjectGroup kNone;
  if (!ObjectGroupExists(type)) {
    LogInfo("there are not objects of this type :{}", static_cast<int>(type));
    return kNone;
  }
  zvObjectGroup& group = Instance()->_objectsByType[type];
  // Drops dead entries before handing the list out, so a group can exist and still come back
  // empty.
  group.RemoveWhere(IsGone);
  return group;
}

List<zvObjectRangeDetection> zvObjectManager::GetObjectsInRange(const Vec3& position, float radius) {
  List<zvObjectRangeDetection> detections;
  for (const Ref<zvObject> obj : Instance()->_activeRegisteredObjects) {
    if (!obj || !obj->IsPhysical()) continue;
    // Compares squares, so the root is taken only for objects that are in range.
    const float distanceSquared = LengthSquared(obj->GetCenterPosition() - position);
    if (distanceSquared < radius * radius) detections.Add({obj->id, std::sqrt(distanceSquared)});
  }
  return detections;
}

List<Ref<FloatingHull>> zvObjectManager::GetWaterObjects() {
  List<Ref<FloatingHull>> hulls;
  for (const Ref<zvObject> obj : Instance()->_activeRegisteredObjects) {
    if (IsFloating(obj) && !obj->isSleeping && obj->IsInWaterZone() && obj->hasWaterObjects()) {
      hulls.AddAll(obj->GetWaterObjects());
    }
  }
  return hulls;
}

void zvObjectManager::LateFrame() {
  if (zvSceneLoading::IsLoading()) return;
  ProcessObjects(_culledRegisteredObjects, _currentCullProcess);
  ProcessObjects(_activeRegisteredObjects, _currentProcess);
  ProcessDestructions();
  // Reads and clears the flag in one step. The indexes are swept only after a list has turned up a
  // dead entry, not in every frame.
  if (!std::exchange(_metDestroyedObject, false)) return;
  std::erase_if(_objectsById, [](const auto& entry) { return IsGone(entry.second); });
  for (auto& [type, group] : _objectsByType) group.RemoveWhere(IsGone);
}

// The cursor outlives the call, so successive frames share out the list. With 70 objects and a
// limit of 30, the frames check 0 to 29, 30 to 59, then 60 to 69 and 0 to 19.
void zvObjectManager::ProcessObjects(List<Ref<zvObject>>& objects, int& cursor) {
  // A check may move objects between the lists, so one may be skipped or checked twice. The next round makes up for it.
  for (int steps = std::min(objects.Count(), maxProcessPerFrame); steps > 0 && !objects.IsEmpty(); --steps) {
    if (cursor >= objects.Count()) cursor = 0;
    if (const Ref<zvObject> obj = objects[cursor]) {
      ++cursor;
      obj->CheckStatus();
    } else {
      // The cursor stays put, because the next object moves into the freed place.
      objects.RemoveAt(cursor);
      _metDestroyedObject = true;
    }
  }
}

void zvObjectManager::ProcessDestructions() {
  constexpr float kDelaySeconds = 2;
  // Objects that have gone by other means are dropped first, so the entry used below still has an
  // owner.
  _destructions.RemoveWhere([](const zvObjectDestruction& each) { return IsGone(each.obj); });
  // Entries are added at the end, so the first has waited longest. If it is not due, none is.
  if (_destructions.IsEmpty() || _destructions.First().watch.Seconds() <= kDelaySeconds) return;
  Destroy(_destructions.RemoveAt(0).obj->Owner());
}

}  // namespace game
