/*
 * Moves world objects from a trigger volume to a destination paired with it by id. Teleports and
 * destinations register with one shared manager as they start, and whichever of a pair comes
 * second completes the link, so either may start first. A trigger entry only queues an object; the
 * per-frame pass over that queue makes the move once the object's centre is inside the collider's
 * world box. The controlled variant fills the same queue from an overlap query and runs the pass
 * at once.
 */
#include "game/mechanics/travel/teleport.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvTeleport, "zvMechanics") {
  ZV_FIELDS(homeTransform, target, OnTeleport, data, minTeleportTimeRepeat, teleportCollider, seekDestination,
            destinationId, destination, isFixed);
}
ZV_DESCRIBE(zvControlledTeleport, "zvMechanics") {
  ZV_FIELDS(detectionMask, useTrigger);
  ZV_OPERATIONS(ProcessTeleportActivity);
}
ZV_DESCRIBE(zvTeleportDestination, "zvMechanics") {
  ZV_FIELDS(destinationId);
  ZV_OPERATIONS(RequestTeleport);
}
ZV_DESCRIBE(zvTeleportDispatch, "zvMechanics") { ZV_FIELDS(teleport); }
ZV_DESCRIBE(zvTeleportManager, "zvMechanics") {}
ZV_DESCRIBE(zvCabinTeleport, "zvMechanics") { ZV_FIELDS(teleport); }

// Pairing.

Ref<zvTeleportManager> zvTeleportManager::instance() {
  constexpr std::string_view kName = "zvTeleportManager";
  const Ref<zvTeleportManager> manager =
      FindManager<zvTeleportManager>({.byType = true, .byName = kName, .create = kName});
  if (manager) manager->Init();
  return manager;
}

// The first teleport under an id keeps it; a later one with the same id returns here unpaired and
// needs its destination set another way.
void zvTeleportManager::RegisterTeleport(const Ref<zvTeleport>& teleport) {
  const auto manager = instance();
  if (!manager || !teleport || manager->teleportersByName.Get(teleport->destinationId)) return;
  manager->teleportersByName.Set(teleport->destinationId, teleport);
  if (const auto destination = manager->teleportDestinationsByName.Get(teleport->destinationId)) {
    teleport->SetDestination(destination);
  }
}

void zvTeleportManager::RegisterDestination(const Ref<zvTeleportDestination>& destination) {
  const auto manager = instance();
  if (!manager || !destination || manager->teleportDestinationsByName.Get(destination->destinationId)) return;
  manager->teleportDestinationsByName.Set(destination->destinationId, destination);
  if (const auto teleport = manager->teleportersByName.Get(destination->destinationId)) {
    teleport->SetDestination(destination);
  }
}

void zvTeleportDestination::Started() { zvTeleportManager::RegisterDestination(this); }

void zvTeleportDestination::RequestTeleport(const Ref<zvTeleport>& teleport) {
  if (teleport) teleport->SetDestination(this);
}

// The teleport.

void zvTeleport::Started() {
  zvTeleportManager::RegisterTeleport(this);
  if (!teleportCollider) teleportCollider = GetInChildren<Collider>();
  // Trigger entries arrive at the collider's own object, so a collider found further down needs a
  // dispatch there to pass them on.
  if (teleportCollider && !Get<Collider>()) teleportCollider->Owner()->GetOrAdd<zvTeleportDispatch>()->teleport = this;
  // Covers a destination assigned beforehand, for which a fixed teleport's SetDestination returns
  // before going live.
  if (destination) SetLive(true);
}

// Null clears the destination of a teleport that is not fixed but leaves it live; objects still
// waiting are then dropped by the next pass.
void zvTeleport::SetDestination(const Ref<zvTeleportDestination>& next) {
  if (destination && isFixed) return;
  destination = next;
  if (next) SetLive(true);
}

Ref<SceneObject> zvTeleport::GetTargetTransform() {
  if (!homeTransform) homeTransform = Owner();
  return homeTransform;
}

// A point within the box is its own closest point, so its distance is 0. Without a collider
// nothing counts as inside, and queued objects wait.
bool zvTeleport::IsInside(const Vec3& point) {
  constexpr float kSquaredTolerance = 9.9999994e-11f;
  if (!teleportCollider) return false;
  return LengthSquared(teleportCollider->WorldBounds().ClosestPoint(point) - point) < kSquaredTolerance;
}

void zvTeleport::ProcessTrigger(const Ref<Collider>& other) {
  if (!isLive() || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;
  if (const auto obj = zvObject::ScanUpwardForzvObject(body->Owner())) AddObjectToProcess(obj);
}

void zvTeleport::AddObjectToProcess(const Ref<zvObject>& obj) {
  if (!obj) return;
  if (!obj->CanTeleport(data)) {
    LogInfo("sorry cannot teleport {}", obj->Owner()->Name());
    return;
  }
  // Ids are compared over waiting and moved entries alike, so an object whose several colliders
  // enter is queued once.
  for (const zvTeleportActivity& entry : toProcess) {
    if (entry.obj && entry.obj->id == obj->id) {
      LogInfo("Already teleporting object teleport {}", obj->id);
      return;
    }
  }
  LogInfo("can teleport ");
  toProcess.Add({.obj = obj});
}

void zvTeleport::Frame() {
  if (!toProcess.IsEmpty()) ProcessTeleport();
}

void zvTeleport::ProcessTeleport() {
  const float now = Clock::Now();
  // The index advances only past entries that stay, since a removal shifts the next one into place
  // i. With the default 0.1 s, an object moved at 10.00 is kept at 10.05 and dropped at 10.15.
  for (int i = 0; i < toProcess.Count();) {
    zvTeleportActivity& entry = toProcess[i];
    if (entry.hasTeleported) {
      if (now - entry.teleportTime > minTeleportTimeRepeat) {
        toProcess.RemoveAt(i);
      } else {
        LogDebug("time has not expired ??");
        ++i;
      }
      continue;
    }
    // A missing or closed destination drops the waiting object instead of holding it, so it has to
    // be queued anew.
    const bool open = destination && destination->IsOpen();
    if (!entry.obj || !open) {
      toProcess.RemoveAt(i);
      continue;
    }
    if (IsInside(entry.obj->GetCenterPosition())) {
      entry.teleportTime = now;
      entry.hasTeleported = true;
      // The move may add to the list, which would leave `entry` dangling.
      const Ref<zvObject> obj = entry.obj;
      Teleport(obj);
    }
    ++i;
  }
}

void zvTeleport::Teleport(const Ref<zvObject>& obj) {
  LogInfo("START TELEPORT");
  OnTeleport(obj);
  const Ref<SceneObject> source = GetTargetTransform();
  const Ref<SceneObject> to = destination ? destination->GetTargetTransform() : nullptr;
  if (!source || !to || !obj) return;
  const Quat turn = Inverse(source->Rotation()) * to->Rotation();
  // With the source unrotated at the origin, the destination at (10, 0, 0) turned 180 degrees
  // about y and an offset of (1, 0, 0), the shift along x is 10 - 1 - 1 = 8, which takes a centre
  // at x 1 to 9.
  const Vec3 offset = obj->GetCenterPosition() - source->Position();
  // Keeps the offset from an unrotated source, re-expressed in the destination's frame.
  const Vec3 shift =
      (to->Position() - source->Position()) - Inverse(source->Rotation()) * offset + to->Rotation() * offset;
  List<Ref<zvObject>> moving = obj->GetChildObjects();
  moving.Add(obj);
  for (const Ref<zvObject>& each : moving) {
    if (!each) continue;
    each->StartMove();
    each->RotateBy(turn);
    each->MoveBy(shift);
    each->EndMove();
  }
}

// The controlled teleport.

List<Ref<zvObject>> zvControlledTeleport::CollectObjects() {
  List<Ref<zvObject>> found;
  const auto box = teleportCollider.As<BoxCollider>();
  if (!useTrigger || !box) return found;
  const Ref<SceneObject> frame = box->Owner();
  const Vec3 center = frame->Position() + frame->Rotation() * box->Center();
  // The query is given half extents: a box 4 wide reaches 2 each way from its centre.
  for (const Ref<Collider>& collider : OverlapBox(center, box->Size() / 2.0f, frame->Rotation(), detectionMask)) {
    const Ref<RigidBody> body = collider ? collider->AttachedBody() : nullptr;
    if (!body) continue;
    if (const auto obj = zvObject::ScanUpwardForzvObject(body->Owner())) found.Add(obj);
  }
  return found;
}

// An object whose centre is outside the world box is not moved by this pass; it stays queued and
// the frame update tries again.
void zvControlledTeleport::TeleportObjects(const List<Ref<zvObject>>& objects) {
  for (const Ref<zvObject>& obj : objects) AddObjectToProcess(obj);
  ProcessTeleport();
}

// The cabin.

void zvCabinTeleport::Started() {
  teleport = Get<zvTeleport>();
  // The event carries just the main object, so children moved along with it are not logged.
  if (teleport) teleport->OnTeleport.Add(this, &Self::Log);
  cabinObjects.Clear();
}

}  // namespace game
