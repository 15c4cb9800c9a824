#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/avatar/locomotion/capsule_scaler.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// A seat in a vehicle: the avatar leaves it at the exit point, carried on with the vehicle's velocity.
class zvVehicleSeatAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvVehicleSeatAvatarController, zvSeatedAvatarController);

 public:
  Ref<RigidBody> chassisBody;
  float physicsDelta = Clock::kStep;

  bool allowPropControls() override { return false; }
  Vec3 GetLookDirection() override;
  void Init() override;
  /// Refused within `minimumExitInterval` of sitting down, unless it goes straight to the ragdoll.
  void Release() override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
};

/// The moment after leaving a vehicle: the avatar is one body at the exit point until it falls limp.
class zvVehicleExitAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvVehicleExitAvatarController, zvSeatedAvatarController);

 public:
  zvCapsuleExpander capsuleExpander;
  float maximumExitTime = 2;     ///< Seconds; also how long the capsule takes to grow.
  float minimumExitTime = 0.2f;  ///< Before which neither input nor collisions end it.
  bool deactivateCollisionOnStart = false;
  Ref<RigidBody> body;
  float physicsDelta = Clock::kStep;

  zvStopWatch& activeTime() { return *_activeTime; }

  void Release() override;
  void Init() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;

 private:
  zvLazyStopWatch _activeTime;
};

}  // namespace game
