#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvAirshipController;
class zvAvatarCameraController;
class zvBlimpDoor;
class zvHelicopterSystem;

/// What a helicopter's pilot asks of it.
struct zvHeliInput : zvSeatedInput {
  float collective = 0;  ///< -1 to 1: the blades' pitch, which lifts or pushes down.
  float throttle = 0;    ///< 0 to 1, following `throttleTarget` slowly.
  float roll = 0;
  float pitch = 0;
  float yaw = 0;
  float throttleTarget = 0;

  /// All but the throttle, so that the rotor spins down.
  void Reset() override {
    collective = roll = pitch = yaw = throttleTarget = 0;
    zvSeatedInput::Reset();
  }
};

/// What an airship's pilot asks of it.
struct zvBlimpInput : zvSeatedInput {
  float collective = 0;
  float throttle = 0;  ///< 0 to 1, ahead.
  float roll = 0;
  float pitch = 0;
  float yaw = 0;
  float steer = 0;   ///< -1 to 1.
  float brake = 0;   ///< 0 to 1: astern from rest.
  float ascend = 0;  ///< -1 to 1.
  float throttleTarget = 0;

  void Reset() override {
    collective = throttle = roll = pitch = yaw = steer = brake = ascend = throttleTarget = 0;
    zvSeatedInput::Reset();
  }
};

/// A helicopter's seat. It steps the helicopter each frame and each physics step whether anyone sits in it or not, so
/// that an empty helicopter flies on and its rotor spins down. A tap of the throttle spins the rotor up; the throttle
/// and the stick make the collective. The pilot leaves at the exit point with the helicopter's velocity.
class zvHeliCopterPilotAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvHeliCopterPilotAvatarController, zvSeatedAvatarController);

 public:
  Ref<zvHelicopterSystem> heli;  ///< Required.
  Ref<zvAvatarCameraController> viewCamera;
  bool cameraInUse = false;
  bool hasViewCamera = false;
  Ref<SceneObject> avatarFocusTarget;  ///< Not moved.
  float physicsDelta = Clock::kStep;

  zvHeliInput& heliInput() { return _heliInput; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::CHOPPER; }
  Vec3 GetLookDirection() override;
  void Init() override;
  /// Refused within `minimumExitInterval` of sitting down, unless it goes straight to the ragdoll.
  void Release() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  zvSeatedInput& input() override { return _heliInput; }

 protected:
  /// The throttle follows its target: slowly up, faster down.
  void Frame() override;
  void PhysicsStep() override;

 private:
  zvHeliInput _heliInput;
};

/// An airship's seat. It steps the airship each physics step whether anyone sits in it or not. Boarding wakes a hull
/// that was parked kinematic and shuts the gondola's doors; leaving lets them go.
class zvBlimpPilotAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvBlimpPilotAvatarController, zvSeatedAvatarController);

 public:
  Ref<zvAirshipController> blimp;  ///< Required.
  List<Ref<zvBlimpDoor>> blimpDoors;
  Ref<zvAvatarCameraController> viewCamera;
  bool cameraInUse = false;
  bool hasViewCamera = false;
  Ref<SceneObject> avatarFocusTarget;  ///< Not moved.

  zvBlimpInput& blimpInput() { return _blimpInput; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::FLY; }
  void Init() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) override {}
  zvSeatedInput& input() override { return _blimpInput; }

  void OpenDoors();
  void ShutDoors();

 protected:
  void PhysicsStep() override;

 private:
  zvBlimpInput _blimpInput;
};

}  // namespace game
