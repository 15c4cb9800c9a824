#pragma once

#include "game/core/objects/physics_system.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;

/// `BODY` is parked. `DESTROYED` is final.
ZV_ENUM(zvVehicleActiveState, NONE, ACTIVE, BODY, DESTROYED);

/// The facet of a vehicle, which shows the parts and runs the behaviours that go with being parked, driven or wrecked.
class zvVehicleSystem : public zvPhysicsSystem {
  ZV_TYPE(zvVehicleSystem, zvPhysicsSystem);

 public:
  Ref<RigidBody> vehicleBody;
  zvVehicleActiveState initialState = zvVehicleActiveState::BODY;  ///< Taken at the end of its first frame.
  List<Ref<SceneObject>> bodyObjects;                              ///< Shown while parked or destroyed.
  List<Ref<SceneObject>> activeObjects;                            ///< Shown while active.
  List<Ref<Component>> behaviours;                                 ///< Enabled while active.
  List<Ref<SceneObject>> destroyObjects;                           ///< Hidden when destroyed.

  zvVehicleActiveState activeState() const { return _activeState; }
  void SetActiveState(zvVehicleActiveState state);

  /// The controllers of its seats.
  const List<Ref<zvAvatarController>>& controllers();
  /// Those that are not available.
  List<Ref<zvAvatarController>> GetActiveControllers();

  void Init() override;
  void UnRegister() override {}
  Vec3 GetCorePosition() override;
  void ExplosiveImpact(const zvExplosionImpact& impact) override;

 protected:
  /// Whether taking and leaving its seats activates and parks it.
  virtual bool FollowsSeats() const { return false; }
  /// Metres from the body's origin to the core, along the body's up.
  virtual float CoreHeight() const { return 0; }
  virtual void ParkVehicle() { ShowWorkingParts(false); }
  virtual void ActivateVehicle() { ShowWorkingParts(true); }
  virtual void DestroyVehicle();

 private:
  void UpdateActiveState(zvVehicleActiveState state);
  void ShowWorkingParts(bool working);
  Routine SetInitialState();
  void ListenToAllControllers();
  void StartController();
  void EndController(const Ref<zvAvatarController>& ended);
  bool HasOccupiedSeat(const Ref<zvAvatarController>& otherThan = nullptr);

  zvVehicleActiveState _activeState = zvVehicleActiveState::NONE;
  bool _inited = false;
  List<Ref<zvAvatarController>> _controllers;
  List<Ref<RigidBody>> _bodies;
};

}  // namespace game
