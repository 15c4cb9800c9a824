#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"
#include "game/vehicles/systems/segway_system.h"

namespace game {

class zvAvatarCameraController;
class zvBMXVehicle;
class zvHornAvatarControllable;
class zvIgnitionTool;
class zvMimic;
class zvVehicleVisualEffects;

/// What the rider of a bicycle or a moped asks of it.
struct zvBMXInput : zvSeatedInput {
  float forward = 0;
  float reverse = 0;  ///< 0 down to -1 as Reverse is pressed.
  float steer = 0;
  float pitch = 0;
  bool frontbrake = false;
  bool backbrake = false;
  bool hop = false;  ///< The hop button was let go in this step.
  bool duck = false;
  bool lockView = false;
  float torqueX = 0;
  float torqueY = 0;
  float lookX = 0;
  float lookY = 0;
  bool dismount = false;  ///< Collect was pressed; it stays until the record is reset.

  void Reset() override {
    forward = reverse = steer = pitch = torqueX = torqueY = lookX = lookY = 0;
    frontbrake = backbrake = hop = duck = lockView = dismount = false;
    zvSeatedInput::Reset();
  }
};

struct zvMopedInput : zvBMXInput {};

/// How loud a bail is for a crash of that squared speed: full from 200 on.
float BailVolume(float sqrMag, float maxVolume);

/// What a two-wheeler's seat does with a hard knock, shared by the bicycle and the segway: the answer is the squared
/// speed to crash with, or nothing.
std::optional<float> TwoWheelerCrashSpeed(const zvAvatarCollisionData& collision, const zvAvatarController& seat,
                                          float seatedSeconds);

/// The saddle of a bicycle: the rider pedals, steers, brakes and hops, and is thrown off by a hard knock, by more than
/// a second under water, or by Collect. GetOut does not end the ride.
class zvBMXAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvBMXAvatarController, zvSeatedAvatarController);

 public:
  Ref<zvBMXVehicle> bmx;
  Ref<zvHornAvatarControllable> horn;
  Ref<zvIgnitionTool> ignitionTool;
  bool restrictAxis = false;  ///< The camera's axes are flattened before the bike gets them.
  Ref<zvAvatarCameraController> viewCamera;
  bool hasViewCamera = false;
  bool cameraInUse = false;
  Ref<SceneObject> avatarFocusTarget;
  float physicsDelta = 0;  ///< Seconds.
  bool submerged = false;
  zvLazyStopWatch submergeTime;
  float maxVolume = 0.8f;
  List<Ref<AudioClip>> bailSounds;
  bool mimicsEnabled = false;
  List<Ref<zvMimic>> mimics;

  void AutoDetectMimics();

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::BIKE; }
  Vec3 GetLookDirection() override;
  void Init() override;
  void CollectControllables() override;
  void Release() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ForceLimp() override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;
  bool useMovementFocus() override { return true; }
  void UpdateLookAtPositioningTarget() override;
  void ProcessIK() override;
  zvSeatedInput& input() override { return _input; }
  void Crash(float sqrMag) override;

  zvBMXInput& bmxInput() { return _input; }
  /// More than a second under water throws the rider off; answers whether it did.
  bool WatchUnderWater(std::string_view log = {});

 protected:
  /// Fills the record from the player's actions and the camera, and hands it to the bike.
  void FillInput(const Ref<zvPlayer>& player, bool readLockView);
  /// Keeps the focus target ahead of the bike, where the rider looks.
  void PlaceFocusTarget(const Ref<SceneObject>& on, float lookX, float lookY);
  void PlayBail(float sqrMag);

  zvBMXInput& rideInput() { return _input; }

 private:
  zvMopedInput _input;
};

/// The seat of a moped: the bicycle's ride with an engine, lamps and a horn. GetOut and Menu end it as well, and it
/// crashes through its collision controllable.
class zvMopedAvatarController : public zvBMXAvatarController {
  ZV_TYPE(zvMopedAvatarController, zvBMXAvatarController);

 public:
  Ref<zvVehicleVisualEffects> visuals;

  void Init() override;
  void CollectControllables() override;
  void Unsubscribe() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) override {}
  void ProcessIK() override { zvSeatedAvatarController::ProcessIK(); }
};

/// Stands the avatar on a segway: it drives, turns, and throws the rider off when it tips over after the first
/// second, after a second under water, or on a hard knock.
class zvSegwayAvatarController : public zvSeatedViewedAvatarController {
  ZV_TYPE(zvSegwayAvatarController, zvSeatedViewedAvatarController);

 public:
  Ref<zvIgnitionTool> ignitionTool;
  Ref<zvSegwaySystem> segway;
  Ref<SceneObject> avatarFocusTarget;
  zvLazyStopWatch submergeTime;
  bool submerged = false;
  float physicsDelta = 0;
  bool stable = true;
  float maxVolume = 0.8f;
  List<Ref<AudioClip>> bailSounds;

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::SEGWAY; }
  Vec3 GetLookDirection() override;
  void Init() override;
  void CollectControllables() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;
  bool useMovementFocus() override { return true; }
  void UpdateLookAtPositioningTarget() override;
  void ProcessIK() override;
  zvSeatedInput& input() override { return _input; }
  void Crash(float sqrMag) override;

  zvSegwayInput& segwayInput() { return _input; }

 private:
  zvSegwayInput _input;
};

}  // namespace game
