#include "game/vehicles/placement/car_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"
#include "game/props/carried/item_placement.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_damage.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/vehicles/placement/car_parts.h"
#include "game/vehicles/placement/horn_controller.h"
#include "game/vehicles/systems/blimp_camera.h"

namespace game {

ZV_DESCRIBE(zvVehicleV2::zvCarInput, "zvVehicleV2") { ZV_FIELDS(forward, reverse, steer, handbrake, exit); }

ZV_DESCRIBE(zvCarController, "zvVehicleV2") {
  ZV_FIELDS(hostPlacement, vehicleType, vehicle, reverseRequiresStop, brakeRelease, ExplodedCar, parkedCar,
            myParticleDisplay, ExplosionPos, flipSteering, vEnabled, carSkin, skinElements, returnDummy,
            lastInactiveCheck, detachedObjects, useCamera, blimpCamera, frogProtectedInside, hasTrailer, trailerBody,
            trailerSkinElements, xmasLights, hornController, isTruck, truckID, truckElements, isExploded, isWaiting);
  ZV_OPERATIONS(DeactivateControls, ReleasePeople, Explode, ExplosionEvent, MysteryToiletPassthrough,
                SpecialLeaveParent, SwitchToParked, AdjustZoomPosition);
}

namespace {

/// The vertices of `from` on `to`, with its normals and bounds made anew.
void CopyShape(Mesh& to, const Mesh& from) {
  // The triangle indices of `to` are kept, so they fit the new positions only if both meshes have
  // the same number of vertices.
  if (to.VertexCount() != from.VertexCount()) return;
  to.positions = from.positions;
  to.RecalculateNormals();
  to.Changed();
}

/// A collision mesh of its own for `to`, built from that of `from`.
void CopyCollider(const Ref<MeshCollider>& to, const Ref<MeshCollider>& from) {
  const Ref<Mesh> shape = from ? from->GetMesh() : nullptr;
  if (!to || !shape) return;
  // A separate mesh keeps later changes to one car's collider out of the other's. Indices are
  // copied as well, so the vertex counts need not match here.
  const Ref<Mesh> made = MakeAsset<Mesh>();
  made->positions = shape->positions;
  made->indices = shape->indices;
  made->RecalculateNormals();
  made->Changed();
  to->SetMesh(made);
}

/// Copies dents index for index, where both lists have the index.
void CopyDents(const List<Ref<MeshRenderer>>& toMeshes, const List<Ref<MeshRenderer>>& fromMeshes,
               const List<Ref<MeshCollider>>& toColliders, const List<Ref<MeshCollider>>& fromColliders) {
  // The index is the only link between the lists, so both cars must list their parts in the same
  // order. Extra entries in the longer list keep their shape.
  for (int i = 0; i < toMeshes.Count() && i < fromMeshes.Count(); ++i) {
    if (!toMeshes[i] || !fromMeshes[i] || !fromMeshes[i]->SharedMesh()) continue;
    CopyShape(*toMeshes[i]->OwnMesh(), *fromMeshes[i]->SharedMesh());
  }
  for (int i = 0; i < toColliders.Count() && i < fromColliders.Count(); ++i) {
    if (toColliders[i]) CopyCollider(toColliders[i], fromColliders[i]);
  }
}

}  // namespace

// Made on first use, so callers can write or reset it without a null check.
zvVehicleV2::zvCarInput& zvCarController::input() {
  if (!_input) _input.emplace();
  return *_input;
}

// Looked up once and kept. Without a vehicle it returns null, and the next call tries again.
Ref<RigidBody> zvCarController::chassisBody() {
  if (!_chassisBody && vehicle) _chassisBody = vehicle->Get<RigidBody>();
  return _chassisBody;
}

void zvCarController::Enabled() {
  vEnabled = true;
  if (!frogProtectedInside) return;
  for (const auto& seat : GetAllInChildren<zvFrogPlacement>(Inactive::Include)) seat->isEncased = true;
}

void zvCarController::ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::ActivatePlayerControl(frog, placement);
  zvCarOccupant::PassThrough(Owner(), frog, true);
  if (useCamera && blimpCamera) zvVehicleOrbit::Show(blimpCamera->Owner(), player);
  if (hornController) return;
  hornController = Get<zvHornController>();
  if (!hornController) {
    hornController = Owner()->Add<zvHornController>();
    // Only a horn added here takes its profile from the vehicle type; one already on the object
    // keeps its own.
    hornController->hornProfile = vehicleType;
  }
  hornController->ActivatePlayerControl(frog, placement);
}

void zvCarController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::DeactivatePlayerControl(frog, placement);
  if (useCamera && blimpCamera && frog) {
    if (const auto follow = frog->GetFollowCamera()) {
      // Hands over the viewing angles, so the frog's camera goes on looking the way the car's
      // camera did.
      follow->viewUpRot = blimpCamera->viewUpRot;
      follow->viewXRot = blimpCamera->viewXRot;
    }
  }
  if (hornController) hornController->DeactivatePlayerControl(frog, placement);
  if (placement) placement->ReleaseHold();
  LoseControl();
  // The frog still overlaps the car at this moment; restoring contact at once would make the
  // physics force them apart.
  if (frog) Start(zvCarOccupant::MeetOnceClear(Owner(), frog));
}

namespace zvCarOccupant {

// Sets every pairing of the vehicle's solid colliders with the frog's, inactive ones included.
// Triggers are left out, so they go on noticing the frog. `pass` true ignores contact, false
// restores it.
void PassThrough(const Ref<SceneObject>& vehicle, const Ref<zvFrogPlayer>& frog, bool pass) {
  if (!vehicle || !frog) return;
  const auto solid = [](const List<Ref<Collider>>& colliders) {
    List<Ref<Collider>> kept;
    for (const auto& collider : colliders) {
      if (collider && !collider->IsTrigger()) kept.Add(collider);
    }
    return kept;
  };
  const auto frogs = solid(frog->Owner()->GetAllInChildren<Collider>(Inactive::Include));
  for (const auto& own : solid(vehicle->GetAllInChildren<Collider>(Inactive::Include))) {
    for (const auto& other : frogs) IgnoreCollision(own, other, pass);
  }
}

// Takes its references by value because the routine outlives the call that starts it; reference
// parameters could dangle after the first wait.
Routine MeetOnceClear(Ref<SceneObject> vehicle, Ref<zvFrogPlayer> frog) {
  constexpr float kClear = 3;     // Metres between the frog and the vehicle's middle.
  constexpr float kLongest = 10;  // Seconds after which the frog meets the vehicle wherever it is.
  const float until = Clock::Now() + kLongest;
  // Asked anew after every wait, since the frog or the vehicle may be destroyed in the meantime.
  const auto inside = [&] { return frog && !frog->IsDoomed() && vehicle && !vehicle->IsDoomed(); };
  while (inside() && !frog->IsLocked() && Clock::Now() < until &&
         Distance(frog->GetLocation(), vehicle->Position()) <= kClear) {
    co_await AfterPhysicsStep();
  }
  // A frog that is locked by now keeps passing through. Otherwise contact returns once it is over
  // 3 metres away, or after 10 seconds even if it is still at 2 metres.
  if (inside() && !frog->IsLocked()) PassThrough(vehicle, frog, false);
}

}  // namespace zvCarOccupant

List<Ref<zvFrogPlayer>> zvCarController::Occupants() {
  List<Ref<zvFrogPlayer>> frogs;
  for (const auto& seat : GetAllInChildren<zvFrogPlacement>(Inactive::Include)) {
    // A frog held by two seats is listed once, so callers start one wait for it.
    if (seat->occupied && seat->frogPlayer && !frogs.Contains(seat->frogPlayer)) frogs.Add(seat->frogPlayer);
  }
  return frogs;
}

void zvCarController::ProcessInput(const Ref<zvPlayer>& controls) {
  if (!controls) return;
  auto& wanted = input();
  wanted.steer = controls->Actions->Steer.Value();
  wanted.forward = controls->Actions->Accelerate.Value();
  // Stored negated: a full pull of 1 becomes -1. UpdateVehicle relies on this sign both for
  // braking and for reverse throttle.
  wanted.reverse = -controls->Actions->Reverse.Value();
  wanted.handbrake = controls->Actions->Handbrake.IsHeld();
  Base::ProcessInput(controls);
}

void zvCarController::DeactivateControls() { LoseControl(); }

void zvCarController::StopCar() {
  input().Reset();
  // The handbrake is set in the input as well as on the vehicle, because UpdateVehicle also runs
  // without a driver and would otherwise release it at the next step.
  input().handbrake = true;
  if (!vehicle) return;
  vehicle->steerInput = 0;
  vehicle->throttleInput = 0;
  vehicle->brakeInput = 0;
  vehicle->handbrakeInput = 1;
}

void zvCarController::LoseControl() {
  isControlled = false;
  if (blimpCamera) zvVehicleOrbit::Hide(blimpCamera->Owner());
  StopCar();
}

bool zvCarController::ReleasePeople() {
  bool anyone = false;
  for (const auto& frog : Occupants()) Start(zvCarOccupant::MeetOnceClear(Owner(), frog));
  for (const auto& seat : GetAllInChildren<zvFrogPlacement>(Inactive::Include)) {
    // Read before the seat lets go, so the result tells whether anyone was seated when the call
    // came.
    anyone = anyone || seat->occupied;
    seat->ReleaseHold();
  }
  LoseControl();
  return anyone;
}

void zvCarController::Explode() {
  // The flag is raised before anything else, so a repeated or nested call does nothing.
  if (std::exchange(isExploded, true)) return;
  for (const auto& part : GetAllInChildren<zvJointLeaveParent>(Inactive::Include)) part->JointBroke(0);
  for (const auto& seat : GetAllInChildren<zvFrogPlacement>(Inactive::Include)) seat->ReleaseHold();
  LoseControl();
}

void zvCarController::MysteryToiletPassthrough() {
  // Listed before the release, while the seats still name their frogs.
  const List<Ref<zvFrogPlayer>> inside = Occupants();
  ReleasePeople();
  if (!returnDummy) {
    Explode();
    return;
  }
  // Kept in a local because the switch destroys this car. The waits below are started on the
  // parked body for the same reason.
  const Ref<zvCarDummyBody> parked = returnDummy;
  SwitchToParked();
  // The parked body stands where the car stood, round the frogs that sat in it.
  for (const auto& frog : inside) {
    zvCarOccupant::PassThrough(parked->Owner(), frog, true);
    parked->Start(zvCarOccupant::MeetOnceClear(parked->Owner(), frog));
  }
}

void zvCarController::CloneCar(const Ref<zvCarDummyBody>& dummy) {
  if (!dummy) return;
  // Set first, since SetCarMeshes and the later switch back both work through it.
  returnDummy = dummy;
  carSkin = dummy->carSkin;
  if (carSkin) zvCarDummyBody::Paint(skinElements, carSkin);
  if (hasTrailer) {
    if (dummy->trailerSkin) zvCarDummyBody::Paint(trailerSkinElements, dummy->trailerSkin);
    for (const auto& light : xmasLights) {
      if (light) light->SetEnabled(dummy->useXmasLights);
    }
  }
  if (isTruck) {
    for (int i = 0; i < truckElements.Count(); ++i) {
      // Shows one variant: with `truckID` 2 and four elements, only index 2 is active. An index
      // outside the list hides them all.
      if (truckElements[i]) truckElements[i]->SetActive(i == truckID);
    }
  }
  const Ref<RigidBody> chassis = chassisBody();
  const Ref<SceneObject> root = chassis ? chassis->Owner() : Owner();
  for (const auto& part : root->GetAllInChildren<zvJointLeaveParent>(Inactive::Include)) {
    // Parts are matched by object name, so a renamed part would come back on a car that had lost
    // it.
    if (dummy->isDetached(part->Owner()->Name())) Destroy(part->Owner());
  }
  if (const auto damage = vehicle ? vehicle->Get<VehicleDamage>() : nullptr) damage->TidyUnwantedMeshes();
  SetCarMeshes();
  for (const auto& door : root->GetAllInChildren<zvCarDoor>(Inactive::Include)) door->StartDoor();
}

// Seats the frog at the first marker with that door number. If none matches, the car is still
// cloned but the frog stays outside.
void zvCarController::EnterFrog(const Ref<zvCarDummyBody>& dummy, const Ref<zvFrogPlayer>& frog, int doorID) {
  CloneCar(dummy);
  for (const auto& marker : GetAllInChildren<zvInteraction::zvCarSeatPlacement>(Inactive::Include)) {
    if (static_cast<int>(marker->doorID) != doorID) continue;
    marker->Seat(frog);
    return;
  }
}

// Copies dents from the parked body to this car; CollectCarMeshes copies them the other way.
void zvCarController::SetCarMeshes() {
  const auto damage = vehicle ? vehicle->Get<VehicleDamage>() : nullptr;
  if (!damage || !returnDummy) return;
  CopyDents(damage->meshes, returnDummy->matchDeformMeshes, damage->colliders, returnDummy->matchDeformColliders);
}

void zvCarController::CollectCarMeshes() {
  const auto damage = vehicle ? vehicle->Get<VehicleDamage>() : nullptr;
  if (!damage || !returnDummy) return;
  const Ref<RigidBody> parked = returnDummy->dummyBody;
  // Replacing collision meshes can shift a body's centre of mass, so it is saved here and put back
  // after the copy.
  const Vec3 centre = parked ? parked->CenterOfMass() : Vec3(0);
  CopyDents(returnDummy->matchDeformMeshes, damage->meshes, returnDummy->matchDeformColliders, damage->colliders);
  if (parked) parked->SetCenterOfMass(centre);
}

// Hands this car's state to the parked body. The order matters: the trailer joint is released
// before the move, poses and velocities come next, and destroying this car comes last because the
// steps before it read from it. Without a parked body or a vehicle nothing changes.
void zvCarController::SwitchToParked() {
  if (!returnDummy || !vehicle) return;
  const Ref<zvCarDummyBody> dummy = returnDummy;
  dummy->ResolveTruckElements(truckID);
  if (hasTrailer) dummy->ReleaseJoint();

  const Ref<RigidBody> chassis = chassisBody();
  if (!dummy->dummyBody) dummy->dummyBody = dummy->Get<RigidBody>();
  if (chassis) {
    // Decides which object is placed at the chassis pose: the one that holds the parked rigid
    // body, or the one that holds the dummy component.
    const bool bodyMoves = (dummy->useWorldSeat || dummy->hasTrailer) && dummy->dummyBody;
    const Ref<SceneObject> moved = bodyMoves ? dummy->dummyBody->Owner() : dummy->Owner();
    moved->SetPose(chassis->Position(), chassis->Rotation());
    if (const auto parked = dummy->dummyBody) {
      parked->SetVelocity(chassis->Velocity());
      parked->SetAngularVelocity(chassis->AngularVelocity());
    }
  }
  if (hasTrailer && trailerBody && dummy->trailerBody) {
    const Ref<RigidBody> parkedTrailer = dummy->trailerBody;
    parkedTrailer->Owner()->SetPose(trailerBody->Position(), trailerBody->Rotation());
    parkedTrailer->SetVelocity(trailerBody->Velocity());
    parkedTrailer->SetAngularVelocity(trailerBody->AngularVelocity());
    // Joined again only after car and trailer are both in place; a joint held through the move
    // would be stretched and pull them together.
    dummy->ReAttachJoint();
  }
  dummy->ActivateDummy();
  // The body slept while hidden; shown again it moves on as the car did.
  if (const auto parked = dummy->dummyBody) {
    parked->WakeUp();
    if (chassis) {
      parked->SetVelocity(chassis->Velocity());
      parked->SetAngularVelocity(chassis->AngularVelocity());
    }
  }
  // Has to run while this car still exists, as the dents are read from its damage meshes.
  CollectCarMeshes();
  dummy->ResolveAttachments(detachedObjects);
  dummy->SetParked();
  Destroy(Owner());
}

void zvCarController::AdjustZoomPosition(float moveUp) {
  if (!useCamera || !blimpCamera || !blimpCamera->cameraZoomed) return;
  const Ref<SceneObject> zoom = blimpCamera->cameraZoomed;
  zoom->SetPosition(zoom->Position() + kUp * moveUp);
}

void zvCarController::PhysicsStep() {
  if (isControlled && vEnabled) {
    if (!vehicle) return;
    lastInactiveCheck = Clock::Now();
    ProcessInput(player);
    if (useCamera && blimpCamera) blimpCamera->UpdateCameraControls(player);
  }
  // Also runs without a driver, applying the last stored input; after StopCar that is a held
  // handbrake.
  UpdateVehicle();
  Base::PhysicsStep();
}

// Turns the pedals into throttle and brake by the signed speed, which is negative when rolling
// backwards. Above standstill the reverse pedal brakes: a stored -0.6 gives brake 0.6. At rest or
// backwards the same value becomes throttle -0.6 with no brake.
void zvCarController::UpdateVehicle() {
  if (!vehicle) return;
  const auto& wanted = input();
  const float steer = Clamp(flipSteering ? -wanted.steer : wanted.steer, -1, 1);
  float throttle = Clamp(wanted.forward, 0, 1);
  float brake = Clamp(-wanted.reverse, 0, 1);
  const float speed = vehicle->speed();
  if (speed <= kStandstill) {
    // Reverse is tested first, so it wins if both pedals are pressed at rest.
    if (brake > kPressed) {
      throttle = Clamp(wanted.reverse, -1, 0);
      brake = 0;
    } else {
      brake = 0;
      if (throttle <= kPressed) throttle = 0;
    }
    // Accelerating while rolling backwards brakes first: a pedal at 0.8 gives brake 0.8 and no
    // throttle until the car has nearly stopped.
    if (speed < -kStandstill && throttle > 0) {
      brake = throttle;
      throttle = 0;
    }
  }
  // Covers a share of the remaining way each step: at a share of 0.1, steering from 0 towards 1
  // goes to 0.1, then 0.19. The clamp keeps a long step from overshooting.
  vehicle->steerInput = Lerp(vehicle->steerInput, steer, Clamp01(kSteerRate * Clock::Delta()));
  vehicle->throttleInput = throttle;
  vehicle->brakeInput = brake;
  vehicle->handbrakeInput = wanted.handbrake ? 1.0f : 0.0f;
}

void zvCarController::LateFrame() {
  // The camera is placed here, while its controls are read in the physics step.
  if (isControlled && useCamera && blimpCamera) blimpCamera->UpdateCamera(player);
  Base::LateFrame();
}

}  // namespace game
