#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class FixedJoint;
class MeshCollider;
class ParticleSystem;
}  // namespace engine

namespace game {

class zvBlimpCamera;
class zvFollowCamera;
class zvFrogData;

/// Lifts a body on thrusters while the rider holds Jump, and tips it by the stick along the camera's axes; a weight
/// at `pullLocation` keeps it upright.
class zvThrustController : public zvPlacementController {
  ZV_TYPE(zvThrustController, zvPlacementController);

 public:
  Ref<zvBlimpCamera> blimpCamera;  ///< Its axes steer the body; the body's own without one.
  bool useCamera = false;
  int playerNum = 1;
  Ref<zvFollowCamera> followCamera;
  Ref<zvFrogData> hostFrog;  ///< Held for the scene data.
  Ref<RigidBody> body;
  float forceFact = 1;                    ///< Metres a second added upward in each step of thrust.
  float torqueForce = 1;                  ///< Times 100 newton metres at full stick.
  List<Ref<MeshCollider>> meshColliders;  ///< Held for the scene data.
  Ref<SceneObject> pullLocation;          ///< Where the weight hangs.
  float dropForce = 1;                    ///< The weight, in body masses of newtons.
  Ref<FixedJoint> breakOnActivate;        ///< Gives way when a rider first takes control.
  List<Ref<ParticleSystem>> thrusters;
  float volumeTarget = 0;
  bool isThrusting = false;
  Ref<AudioSource> audioSource;
  float pit = 1;  ///< Held for the scene data.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void SendInput();
  void StartThrusters();
  void StopThrusters();

 protected:
  void Created() override;
  void PhysicsStep() override;
  void LateFrame() override;
};

}  // namespace game
