/*
 * Runs a vehicle through its states and shows the parts that go with each. Requests pass through
 * SetActiveState, which drops repeats and whatever follows DESTROYED, and then calls the virtual
 * hook for the new state. Kinds that follow their seats also get requests from the seats' start
 * and end events.
 */
#include "game/core/objects/vehicle_system.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/weapons/ballistics/explosion_manager.h"

namespace game {

ZV_DESCRIBE(zvVehicleSystem, "zvSystem") {
  ZV_FIELDS(vehicleBody, initialState, bodyObjects, activeObjects, behaviours, destroyObjects);
}

void zvVehicleSystem::Init() {
  // Keeps a repeated Init from subscribing to the seats twice.
  if (std::exchange(_inited, true)) return;
  if (FollowsSeats()) ListenToAllControllers();
  // The working parts get one frame in which to set themselves up.
  SetActiveState(zvVehicleActiveState::ACTIVE);
  StartTask(*this, SetInitialState());
}

Routine zvVehicleSystem::SetInitialState() {
  co_await EndOfFrame();
  // Someone may have sat down during the first frame, when the vehicle was already ACTIVE and the
  // request did nothing. Without this check it would be parked under that rider.
  if (!FollowsSeats() || !HasOccupiedSeat()) SetActiveState(initialState);
}

void zvVehicleSystem::SetActiveState(zvVehicleActiveState state) {
  if (state == _activeState || _activeState == zvVehicleActiveState::DESTROYED) return;
  _activeState = state;
  UpdateActiveState(state);
}

void zvVehicleSystem::UpdateActiveState(zvVehicleActiveState state) {
  switch (state) {
    case zvVehicleActiveState::NONE:
    case zvVehicleActiveState::BODY: return ParkVehicle();
    case zvVehicleActiveState::ACTIVE: return ActivateVehicle();
    case zvVehicleActiveState::DESTROYED: return DestroyVehicle();
  }
}

void zvVehicleSystem::ShowWorkingParts(bool working) {
  // Hiding goes first, so an object in both lists stays shown.
  SetAllActive(working ? bodyObjects : activeObjects, false);
  SetAllActive(working ? activeObjects : bodyObjects, true);
  for (const Ref<Component>& behaviour : behaviours) {
    if (behaviour) behaviour->SetEnabled(working);
  }
}

void zvVehicleSystem::DestroyVehicle() {
  // Calls ShowWorkingParts directly, so a kind with an empty ParkVehicle still changes when
  // wrecked. destroyObjects come last, which hides those that are also bodyObjects.
  ShowWorkingParts(false);
  SetAllActive(destroyObjects, false);
}

const List<Ref<zvAvatarController>>& zvVehicleSystem::controllers() {
  // Kinds that follow seats search afresh on each call, others only until something is found. The
  // returned reference shows the refilled list after a later call.
  if (FollowsSeats() || _controllers.IsEmpty()) _controllers = GetAllInChildren<zvAvatarController>();
  return _controllers;
}

List<Ref<zvAvatarController>> zvVehicleSystem::GetActiveControllers() {
  // A copy, so that the removal below leaves the kept list whole.
  List<Ref<zvAvatarController>> inUse = controllers();
  inUse.RemoveWhere([](const Ref<zvAvatarController>& seat) { return !seat || seat->available(); });
  return inUse;
}

void zvVehicleSystem::ListenToAllControllers() {
  for (const Ref<zvAvatarController>& seat : controllers()) {
    seat->OnStartController.Add(this, &Self::StartController);
    // The captured seat tells EndController which one ended.
    seat->OnEndController.Add(this, [this, seat] { EndController(seat); });
  }
}

void zvVehicleSystem::StartController() { SetActiveState(zvVehicleActiveState::ACTIVE); }

void zvVehicleSystem::EndController(const Ref<zvAvatarController>& ended) {
  // The ending seat is left out, whatever its flag says at this moment. With two seats taken, the
  // first to end leaves the vehicle ACTIVE and the second parks it.
  if (!HasOccupiedSeat(ended)) SetActiveState(zvVehicleActiveState::BODY);
}

bool zvVehicleSystem::HasOccupiedSeat(const Ref<zvAvatarController>& otherThan) {
  // Not by `available`, which stays false for seconds after a seat is left.
  return std::ranges::any_of(controllers(), [&](const Ref<zvAvatarController>& controller) {
    const auto seat = controller.As<zvSeatedAvatarController>();
    return seat && seat != otherThan && seat->occupied;
  });
}

Vec3 zvVehicleSystem::GetCorePosition() {
  if (!vehicleBody) return Base::GetCorePosition();
  return vehicleBody->Position() + vehicleBody->Owner()->Up() * CoreHeight();
}

void zvVehicleSystem::ExplosiveImpact(const zvExplosionImpact& impact) {
  Base::ExplosiveImpact(impact);
  // Bodies are gathered at the first blast and kept. An empty result is searched for again at the
  // next one.
  if (_bodies.IsEmpty()) _bodies = GetAllInChildren<RigidBody>();
  for (const Ref<RigidBody>& body : _bodies) zvExplosionManager::ProcessExplosiveImpact(body, impact);
}

}  // namespace game
