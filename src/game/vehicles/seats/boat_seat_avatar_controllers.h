#pragma once

#include "game/avatar/controllers/vehicle_seat_avatar_controller.h"
#include "game/prelude.h"

namespace engine {
class ShipController;
}  // namespace engine

namespace game {

class zvAvatarCameraController;
class zvIgnitionTool;

/// What the helmsman of a boat asks of it.
struct zvBoatInput : zvSeatedInput {
  float steer = 0;
  float forward = 0;
  float backward = 0;  ///< 0 down to -1 as Reverse is pressed.
  float lookX = 0;
  float lookY = 0;

  void Reset() override {
    steer = forward = backward = lookX = lookY = 0;
    zvSeatedInput::Reset();
  }
};

/// The local axis about which a boat's steering wheel turns.
ZV_ENUM(zvBoatSteerAxis, X, Y, Z);

/// Plays one of a seat's bail sounds where a crash threw its rider, the louder the harder: full at a squared speed of
/// 200 and more, scaled by `maxVolume`. Nothing when it has none.
void PlayBailSound(const List<Ref<AudioClip>>& bailSounds, const Vec3& position, float squaredSpeed, float maxVolume);

/// The helm of a boat: it turns the player's pedals and wheel into the ship controller's throttle and steering, runs
/// the engine and turns the wheel. Every way out of it is limp.
class zvBoatAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvBoatAvatarController, zvSeatedAvatarController);

 public:
  Ref<ShipController> shipController;  ///< Without one, the helm does nothing.
  bool flipSteering = false;
  Ref<SceneObject> steeringWheel;
  zvBoatSteerAxis steerAxis = zvBoatSteerAxis::Z;
  float maxSteer = 30;       ///< Degrees that the wheel turns at full lock.
  float steerDirection = 1;  ///< Its sign turns the wheel one way or the other.
  Ref<RigidBody> boatBody;
  Ref<zvIgnitionTool> ignitionTool;          ///< Found below the seat when empty.
  Ref<zvAvatarCameraController> viewCamera;  ///< The boat's own camera.
  bool cameraInUse = false;
  bool hasViewCamera = false;
  Ref<SceneObject> avatarFocusTarget;
  float maxVolume = 0.8f;  ///< Of the bail sound.
  List<Ref<AudioClip>> bailSounds;
  // The boat's data, which the helm does not read.
  bool useSteerFact = false;
  float steerfactor = 90;
  bool hasReverse = false;
  std::string vehicleType = "standard";
  bool vEnabled = true;
  float lastEmptyCheck = 0;
  bool shipReady = false;

  zvBoatInput& boatInput() { return _boatInput; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::SAIL; }
  void Init() override;
  void CollectControllables() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  /// Steers and throttles the ship, and turns the wheel. The seated late step keeps the ragdoll on the rig.
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void UpdateLookAtPositioningTarget() override;
  zvSeatedInput& input() override { return _boatInput; }
  /// Throws the helmsman out limp, with a bail sound.
  void Crash(float sqrMag) override;

  /// The first rudder's share of full lock, -1 to 1; 0 without a ship or a rudder.
  float RudderPercent() const;

 private:
  zvBoatInput _boatInput;
};

/// A motorboat's helm.
class zvMotorboatAvatarController : public zvBoatAvatarController {
  ZV_TYPE(zvMotorboatAvatarController, zvBoatAvatarController);
};

/// A dinghy's helm: the rider sits along the tiller, at one end of the seat with the rudder hard over.
class zvDingyAvatarController : public zvBoatAvatarController {
  ZV_TYPE(zvDingyAvatarController, zvBoatAvatarController);

 public:
  Ref<SceneObject> animatorLeft;   ///< Where the rider sits with the rudder at -1.
  Ref<SceneObject> animatorRight;  ///< And at 1.

  void ProcessIK() override;
};

/// A jet ski: the rider leans into the turns on bent knees, bobs more the faster it goes, and pulls the throttle lever.
class zvJetskiAvatarController : public zvBoatAvatarController {
  ZV_TYPE(zvJetskiAvatarController, zvBoatAvatarController);

 public:
  /// At rest the bob is this share of `buttBob`, growing to all of it at `kFullBobSpeed`.
  static constexpr float kRestBob = 0.3f;
  static constexpr float kFullBobSpeed = 20;  ///< Metres per second.

  Ref<SceneObject> jetSkiLever;
  Ref<SceneObject> shoulders;
  float lean = 25;         ///< Degrees of roll at full rudder.
  float turn = 20;         ///< Degrees of yaw at full rudder.
  float forwardTilt = 20;  ///< Degrees of pitch at full rudder either way.
  float buttBob = 0.2f;    ///< Metres.
  Ref<SceneObject> core;
  Vec3 coreDisplace{0};  ///< Metres that the core moves at full speed.
  Vec3 coreStart{0};
  float buttShift = -0.2f;  ///< Metres sideways at full rudder.
  float sinH = 0;           ///< The bob's phase, in radians.
  float bobSpeed = 1;

  bool useMovementFocus() override { return true; }
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdateLookAtPositioningTarget() override;

  /// The core's height above its rest for a bob at `speed` and phase `sinH`, and how fast the phase runs then.
  float BobHeight(float speed) const;
  float BobRate(float speed) const;
};

/// A passenger's seat in a boat: it leaves at the exit point, and is thrown off in a crash.
class zvBoatPassengerAvatarController : public zvVehicleSeatAvatarController {
  ZV_TYPE(zvBoatPassengerAvatarController, zvVehicleSeatAvatarController);

 public:
  float maxVolume = 0.8f;
  List<Ref<AudioClip>> bailSounds;

  bool allowLookAtCamera() override { return true; }
  void Crash(float sqrMag) override;
};

}  // namespace game
