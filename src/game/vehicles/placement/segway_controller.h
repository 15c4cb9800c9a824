#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
struct RayHit;
}  // namespace engine

namespace game {

class zvBlimpCamera;
class zvForceCenterOfMass;

/// Drives a two-wheeled segway by Accelerate, Reverse and the stick, keeps it upright, and throws its riders off
/// when it tips over.
class zvSegwayController : public zvPlacementBehaviour {
  ZV_TYPE(zvSegwayController, zvPlacementBehaviour);

 public:
  Ref<zvFrogPlacement> hostPlacement;  ///< Held for the scene data.
  int playerNum = 1;
  bool checkPassengers = false;  ///< It has more than one seat.
  Ref<RigidBody> body;
  LayerMask groundLayers;
  bool flipSteering = false;
  Ref<zvBlimpCamera> blimpCamera;
  bool useCamera = false;
  float currentRot = 0;  ///< Degrees, 0 to 360.
  float angleForce = 6;  ///< Newton metres of uprighting for each degree of tilt.
  Vec3 com;              ///< Held for the scene data.
  Ref<SceneObject> riderCollider;
  Ref<zvForceCenterOfMass> forceCOM;
  Ref<SceneObject> leftWheel;
  Ref<SceneObject> rightWheel;
  float carVolume = 0;  ///< How loud it is where the listeners are.
  Ref<AudioSource> segwayAudio;
  float speed = 0.1f;       ///< Metres in 0.03 s at full drive: 3.33 m/s.
  bool isExploded = false;  ///< Held for the scene data.
  bool onGround = false;
  float groundHeight = 0.4f;  ///< Metres below the probe's start within which the ground carries it.
  bool hasGround = false;
  Vec3 platformVelocity;  ///< Held for the scene data.
  float stickyForce = 0;  ///< Held for the scene data.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void ProcessInput(const Ref<zvPlayer>& controls) override;
  void SendInput(const Ref<zvPlayer>& controls);
  void GroundCheck();
  std::optional<RayHit> GetSpherecastHit() const;
  /// Turns `target` by `deltaRotation` and moves it by `deltaPosition` over the next physics step.
  static void Move(const Ref<RigidBody>& target, const Vec3& deltaPosition, const Quat& deltaRotation);
  /// Lets every frog on the segway go; whether any was on it.
  bool ReleasePeople();

 protected:
  void Created() override;
  void Frame() override;
  void PhysicsStep() override;

 private:
  void ApplyCenterOfMass();
};

}  // namespace game
