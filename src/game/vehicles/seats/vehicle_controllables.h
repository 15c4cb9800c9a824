#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/controllers/gun_prop_controller.h"

namespace game {

class zvGroundVehicle;
class zvGunSystem;

/// The level direction of `v`, or zero when it has none.
Vec3 LevelDirection(Vec3 v);

/// Turns its object at once to face where the player steers, as seen from the camera.
class zvFightDirectionAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvFightDirectionAvatarControllable, zvAvatarControllable);

 public:
  Vec3 desiredLook{kForward};

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;

 protected:
  void Initialize() override;
};

/// What the rider of a ground vehicle asks of it.
struct zvGroundVehicleInput {
  float steer = 0;
  float throttle = 0;
  bool impulse = false;  ///< Jump is held; the vehicle is not told.

  void Reset() { *this = {}; }
};

/// Passes the move stick to a simple ground vehicle.
class zvGroundVehicleAvatarControlable : public zvAvatarControllable {
  ZV_TYPE(zvGroundVehicleAvatarControlable, zvAvatarControllable);

 public:
  Ref<zvGroundVehicle> target;

  zvGroundVehicleInput& input();

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;

 protected:
  void Initialize() override;

 private:
  std::optional<zvGroundVehicleInput> _input;
};

/// Fires a gun fixed to the vehicle while MountedGunShoot is held.
class zvMountedGunAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvMountedGunAvatarControllable, zvAvatarControllable);

 public:
  Ref<zvGunSystem> gun;

  zvGunInput& input();

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  virtual void ShootGun();

 protected:
  void Initialize() override;

 private:
  std::optional<zvGunInput> _input;
};

/// What a body moved by its rider is asked to turn by.
struct zvMoveBodyInput {
  float yaw = 0;
  float pitch = 0;
  float roll = 0;

  void Reset() { *this = {}; }
};

/// Tuning for a body that its rider moves; it acts on nothing by itself.
class zvMoveBodyAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvMoveBodyAvatarControllable, zvAvatarControllable);

 public:
  Ref<RigidBody> body;
  float torqueForce = 1;
  float moveForce = 1;
  bool restrictY = true;

  zvMoveBodyInput& input();

 private:
  std::optional<zvMoveBodyInput> _input;
};

/// Toggles a process once for each time that Attack is held past a delay.
class zvToggleProcessControllable : public zvAvatarControllable {
  ZV_TYPE(zvToggleProcessControllable, zvAvatarControllable);

 public:
  Event<> OnActivateProcess;
  Event<> OnEndProcess;
  Event<> OnToggleProcess;
  float holdDelayStart = 1;  ///< Seconds of holding before it toggles.
  bool isHeld = false;
  bool validHold = true;  ///< This hold has not toggled yet.

  zvStopWatch& holdTime() { return *_holdTime; }

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ToggleProcess();
  void EndProcess();
  void ActivateProcess();

 protected:
  void Initialize() override;

 private:
  zvLazyStopWatch _holdTime;
};

}  // namespace game
