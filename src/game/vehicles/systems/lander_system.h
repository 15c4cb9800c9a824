#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// What the pilot of the lander asks of it, filled in each input step.
struct zvLanderInput : zvSeatedInput {
  Vec3 camForward{0, 0, 1};  ///< World axes of the pilot's camera; they keep their last values.
  Vec3 camRight{1, 0, 0};
  float moveX = 0;  ///< The move stick, -1 to 1.
  float moveY = 0;
  bool thrust = false;  ///< Jump held.
  float lookX = 0;
  float lookY = 0;

  void Reset() override {
    lookX = lookY = moveX = moveY = 0;
    thrust = false;
    zvSeatedInput::Reset();
  }
};

/// Flies the lunar lander: the stick tilts it about the camera's axes, a held button fires its main thrusters, and a
/// steady pull at a low point keeps it bottom-heavy.
class zvLanderSystem : public Component {
  ZV_TYPE(zvLanderSystem, Component);

 public:
  static constexpr float kTorquePerStick = 100;  ///< Newton metres at a full stick and a `torqueForce` of 1.

  float forceFact = 1;    ///< Metres a second of speed that each physics step of thrust adds along its up.
  float torqueForce = 1;  ///< Of the steering; none at 0 or below.
  Ref<SceneObject> pullLocation;
  float dropForce = 1;  ///< The pull down at `pullLocation`, as a multiple of the body's mass (N per kg).
  List<Ref<ParticleSystem>> thrusters;
  float volumeTarget = 0;  ///< 1 while a thruster fires, else 0.
  float pitchTarget = 1;   ///< Authored; nothing reads it.
  bool isThrusting = false;

  /// The rigid body on its own object, found on first use.
  Ref<RigidBody> body();
  void ProcessPhysics(const zvLanderInput& input);
  void StartThrusters();
  void StopThrusters();

 protected:
  void Started() override;

 private:
  Ref<RigidBody> _body;
};

}  // namespace game
