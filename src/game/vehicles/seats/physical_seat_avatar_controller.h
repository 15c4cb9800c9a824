#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvHornAvatarControllable;
class zvTorqueAvatarControllable;

/// A seat inside a body that its avatar rolls or pushes with the torque controllable and honks with the horn one.
/// A hard collision throws the rider off; scenery does so only through the collider named "RiderCollider".
class zvPhysicalSeatAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvPhysicalSeatAvatarController, zvSeatedAvatarController);

 public:
  Ref<RigidBody> targetBody;  ///< The body the seat belongs to; its velocity goes with the leaving avatar.
  Ref<SceneObject> avatarFocusTarget;
  Ref<zvHornAvatarControllable> horn;
  Ref<zvTorqueAvatarControllable> torque;
  float steerInput = 0;  ///< The move stick's x, for the focus point.
  float pitchInput = 0;  ///< The move stick's y.
  float maxVolume = 0.8f;
  List<Ref<AudioClip>> bailSounds;

  bool hasHorn() const { return static_cast<bool>(horn); }
  bool hasTorque() const { return static_cast<bool>(torque); }

  /// As in a car, the view that eases round while the rider steers goes behind the ride, never to its front: a rider
  /// who got on from ahead would otherwise watch the whole ride coming at the view.
  bool easyBiDirectional() override { return false; }
  void Init() override;
  void CollectControllables() override;
  void Release() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ForceLimp() override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;
  void UpdateLookAtPositioningTarget() override;
  void Crash(float sqrMag) override;

 private:
  Random _chance;  ///< Its own, so that the bail sound chosen never changes what else chance decides.
};

}  // namespace game
