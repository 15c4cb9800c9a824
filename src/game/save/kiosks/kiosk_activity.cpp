/*
 * Starts the activity picked at a kiosk: it dresses the frogs standing in a teleport's box, puts
 * props back, hands over a controller where there is one, and teleports the rest. ActivateKiosk
 * finds the activity above it in the scene, releases its own controller and calls
 * ProcessKioskActivity, which prepares an entry and passes it to StartActivity, where the kinds of
 * activity differ. PrepareActivity leaves the outfit in activeCostume for PrepareObjects to read,
 * so it must run first. Kiosk bodies store their pose on their first frame and return to it on
 * request.
 */
#include "game/save/kiosks/kiosk_activity.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/core/scan.h"
#include "game/mechanics/travel/teleport.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_assembler.h"

namespace game {
namespace {

/// What stands in the teleport's box, each object once: the box lists an object once for each of its colliders.
List<Ref<zvObject>> CollectOnce(const Ref<zvControlledTeleport>& teleporter) {
  List<Ref<zvObject>> objects;
  if (!teleporter) return objects;
  for (const Ref<zvObject>& object : teleporter->CollectObjects()) {
    if (object) objects.AddUnique(object);
  }
  return objects;
}

}  // namespace

ZV_DESCRIBE(zvKioskTargetEntry, "zvKiosks") {
  ZV_FIELDS(id, title, description, sprite, eventSprite, teleportTarget, eventCostume);
}
ZV_DESCRIBE(zvKioskActivity, "zvKiosks") { ZV_FIELDS(defaultKioskCostume, teleport, kioskTargets); }
ZV_DESCRIBE(zvKioskActivityBMX, "zvKiosks") { ZV_FIELDS(kioskBodies); }
ZV_DESCRIBE(zvKioskActivityTrashDash, "zvKiosks") { ZV_FIELDS(kioskBodies); }
ZV_DESCRIBE(zvKioskActivityFAPS, "zvKiosks") { ZV_FIELDS(kiosk); }
ZV_DESCRIBE(zvKioskActivityTarget, "zvKiosks") { ZV_FIELDS(cannon); }
ZV_DESCRIBE(zvKioskActivityField, "zvKiosks") {}
ZV_DESCRIBE(zvKioskActivityFrogParkour, "zvKiosks") {}
ZV_DESCRIBE(zvKioskActivityTrampoline, "zvKiosks") {}
ZV_DESCRIBE(zvKioskBody, "zvKiosks") { ZV_FIELDS(homeTransform, resetLayer, overrideBodyTransform); }
ZV_DESCRIBE(zvKioskVehicle, "zvKiosks") { ZV_FIELDS(vehicleBody); }
ZV_DESCRIBE(zvKioskProcess, "zvKiosks") {}

// The activity.

const List<vSelectionDisplayData>& zvKioskActivity::targetDisplays() {
  // Built once and then kept, so later changes to kioskTargets do not show. Each display carries
  // its entry's index, 2 for the third one.
  if (!_targetDisplays.IsEmpty()) return _targetDisplays;
  for (int index = 0; index < kioskTargets.Count(); ++index) {
    const zvKioskTargetEntry& entry = kioskTargets[index];
    _targetDisplays.Add(
        {.label = entry.title, .dataInfo = {.dataString = entry.id, .data = index, .image = entry.eventSprite}});
  }
  return _targetDisplays;
}

void zvKioskActivity::ProcessKioskActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& avatar) {
  // Works on a copy, so that the teleport filled in by PrepareActivity does not stay in the
  // caller's entry.
  zvKioskTargetEntry prepared = entry;
  PrepareActivity(prepared);
  StartActivity(prepared, avatar);
}

void zvKioskActivity::PrepareActivity(zvKioskTargetEntry& entry) {
  // The entry's own costume wins over the activity's. The field is overwritten on each start, even
  // with null, so no outfit is left over from the previous entry.
  activeCostume = entry.eventCostume ? entry.eventCostume : GetCostumeEntry(entry);
  if (!entry.teleportTarget) entry.teleportTarget = teleport;
}

void zvKioskActivity::StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& /*avatar*/) {
  if (entry.teleportTarget) entry.teleportTarget->TeleportObjects(CollectOnce(entry.teleportTarget));
}

Ref<zvWRAPSCostumeEntry> zvKioskActivity::GetCostumeEntry(const zvKioskTargetEntry& /*entry*/) {
  return defaultKioskCostume;
}

void zvKioskActivity::PrepareObjects(const List<Ref<zvObject>>& objects) {
  // With no costume chosen, everyone keeps what they wear.
  if (!activeCostume) return;
  for (const Ref<zvObject>& object : objects) {
    if (!object || !object->isFrog()) continue;
    const Ref<zvPhysicsSystem> system = object->physicsSystem();
    if (!system || !system->hasAvatarControllerManager()) continue;
    const Ref<zvAvatar> avatar = system->avatarControllerManager->avatar();
    const Ref<zvWRAPSAssembler> assembler = avatar ? avatar->WRAPSAssembler() : nullptr;
    if (!assembler) continue;
    // The old outfit comes off first, so that none of it is left mixed with the new one.
    assembler->RemoveGarments();
    assembler->RemoveAccessories();
    activeCostume->AssignToAssembler(assembler);
  }
}

void zvKioskActivity::DressAndTeleport(const Ref<zvControlledTeleport>& teleporter) {
  const List<Ref<zvObject>> objects = CollectOnce(teleporter);
  PrepareObjects(objects);
  if (teleporter) teleporter->TeleportObjects(objects);
}

// Collects and dresses everyone before the controller changes hands, so the avatar about to take
// it gets the costume too. If the controller is missing or not available, or no avatar was passed,
// nobody is seated and all objects in the box are teleported.
void zvKioskActivity::StartControlledActivity(const Ref<zvAvatarController>& controller, const Ref<zvAvatar>& avatar) {
  List<Ref<zvObject>> objects = CollectOnce(teleport);
  PrepareObjects(objects);
  if (controller && controller->available() && avatar) {
    if (const Ref<zvAvatarControllerManager> manager = avatar->controllerManager()) {
      controller->Init();
      manager->SetSceneActiveController(controller);
    }
    const Ref<zvObject> own = avatar->obj();
    // The seated avatar must not be teleported away from its controller: with A and B in the box
    // and A seated, only B travels.
    objects.RemoveWhere([&](const Ref<zvObject>& object) { return object == own; });
  }
  if (teleport) teleport->TeleportObjects(objects);
}

void zvKioskActivityBMX::StartActivity(const zvKioskTargetEntry& /*entry*/, const Ref<zvAvatar>& /*avatar*/) {
  // The bodies go back before the box is read, so the teleport takes what stands there after the
  // reset.
  for (const Ref<zvKioskBody>& body : kioskBodies) {
    if (body) body->ResetToStartLocation();
  }
  DressAndTeleport(teleport);
}

void zvKioskActivityTrashDash::StartActivity(const zvKioskTargetEntry& /*entry*/, const Ref<zvAvatar>& /*avatar*/) {
  // Listed before the bodies are reset, so moving them cannot change who is dressed and
  // teleported.
  const List<Ref<zvObject>> objects = CollectOnce(teleport);
  PrepareObjects(objects);
  for (const Ref<zvKioskBody>& body : kioskBodies) {
    if (body) body->ResetToStartLocation();
  }
  if (teleport) teleport->TeleportObjects(objects);
}

void zvKioskActivityFAPS::StartActivity(const zvKioskTargetEntry& /*entry*/, const Ref<zvAvatar>& avatar) {
  StartControlledActivity(kiosk, avatar);
}

void zvKioskActivityTarget::StartActivity(const zvKioskTargetEntry& /*entry*/, const Ref<zvAvatar>& avatar) {
  StartControlledActivity(cannon, avatar);
}

void zvKioskActivityField::StartActivity(const zvKioskTargetEntry& entry, const Ref<zvAvatar>& /*avatar*/) {
  // Uses the entry's teleport, which PrepareActivity has set to the activity's own one if it was
  // empty.
  DressAndTeleport(entry.teleportTarget);
}

// The bodies.

Ref<SceneObject> zvKioskBody::bodyTransform() { return overrideBodyTransform ? overrideBodyTransform : Owner(); }

void zvKioskBody::FirstFrame() {
  if (!homeTransform) homeTransform = SceneObject::Create(Owner()->Name() + " home");
  // A home marker set in the scene is moved here as well: home is where the owner stands on its
  // first frame.
  homeTransform->SetPose(Owner()->Position(), Owner()->Rotation());
}

void zvKioskBody::ResetToStartLocation() {
  if (!homeTransform) return;
  // Kinematic during the move, so that physics does not act on the body meanwhile. The speeds are
  // cleared because the body would otherwise carry its old motion on from home. It ends
  // non-kinematic, whatever it was before.
  SetKinematic(true);
  Owner()->SetPose(homeTransform->Position(), homeTransform->Rotation());
  if (const Ref<RigidBody> driven = body()) {
    driven->SetVelocity(Vec3(0));
    driven->SetAngularVelocity(Vec3(0));
  }
  SetKinematic(false);
}

void zvKioskBody::CollisionBegan(const Collision& collision) {
  const Ref<SceneObject>& other = collision.object;
  // Only contact with an object on one of the reset layers sends the body home.
  if (other && resetLayer.Contains(other->Layer())) ResetToStartLocation();
}

void zvKioskVehicle::FirstFrame() {
  // A vehicle body, when set, replaces what overrideBody held; otherwise that stays as it is.
  if (vehicleBody) overrideBody = vehicleBody;
  zvKioskBody::FirstFrame();
}

void zvKioskVehicle::ResetToStartLocation() {
  // The controllers below the vehicle are released before it moves, so none is still held when it
  // jumps home.
  for (const Ref<zvAvatarController>& seat : GetAllInChildren<zvAvatarController>()) seat->Release();
  zvKioskBody::ResetToStartLocation();
}

// The plug-in.

Ref<zvKioskActivity> zvKioskProcess::kioskActivity() {
  // Only a successful search is remembered; after a failed one the next call scans again.
  if (!_kioskActivity) _kioskActivity = zvScan::ScanUpwardForType<zvKioskActivity>(Owner());
  return _kioskActivity;
}

void zvKioskProcess::ActivateKiosk(const zvKioskTargetEntry& entry) {
  const Ref<zvKioskActivity> activity = kioskActivity();
  if (!activity) return;
  Ref<zvAvatar> avatar;
  if (avatarController) {
    // Read before Release, so the choice does not depend on what releasing does to activeAvatar.
    // An avatar not controlled by a player is passed on as null, and a controlled activity then
    // seats nobody.
    const Ref<zvAvatar> seated = activeAvatar;
    if (seated && seated->isControlledByPlayer) avatar = seated;
    avatarController->Release();
  }
  activity->ProcessKioskActivity(entry, avatar);
}

void zvKioskProcess::ExitKiosk() {
  if (avatarController) avatarController->Release();
}

}  // namespace game
