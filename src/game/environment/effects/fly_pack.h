#pragma once

#include "game/mechanics/physics/aim_stabilization.h"
#include "game/mechanics/physics/thrust_budget.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class zvPlayer;

/// One insect wing of a fly pack, which beats about its local z axis.
struct zvFlyWing {
  ZV_STRUCT(zvFlyWing);

  Ref<SceneObject> wing;
  float startRot = 0;  ///< Degrees at rest.
  float fact = 1;
  float maxRot = 33;    ///< Degrees at the top of a beat.
  float wingSpeed = 1;  ///< Beats a second.

  void UpdateWing(float time);
  void Reset();
};

/// Insect wings and small thrusters worn on a limp frog's back: held Jump thrusts along the pack's back for a few
/// seconds at a time, and a fall with the back to the sky is braked while the wings beat.
class zvFlyPack : public Component {
  ZV_TYPE(zvFlyPack, Component);

 public:
  static constexpr float kSpendRate = 30;    ///< Of the meter, each second of thrust.
  static constexpr float kRefillRate = 250;  ///< Of the meter, each second once rested.
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kGlideSeconds = 5;  ///< Over which the fall brake fades.
  static constexpr float kVolumeEasing = 0.1f;

  List<Ref<ParticleSystem>> thrusters;
  List<zvFlyWing> wings;
  bool isThrusting = false;
  bool thrustActive = false;
  float power = 0;
  float maxThruster = 100;
  Ref<AudioSource> audioSource;
  float thrustersActivatedTime = 0;
  float volumeTarget = 0;
  float beatWingTime = 0;
  float glideTime = 0;  ///< When the current fall began.
  Ref<Collider> col;
  zvAimStabilization bodyStabilization;
  float upResistance = 1;
  Vec3 desiredUp = kUp;
  bool flap = true;

  /// One thrust request; the share of the meter left, 0 to 1.
  float UpdateImpulse();
  /// The pack's backward direction.
  Vec3 GetVector() const { return -Owner()->Forward(); }
  /// Tilts the wished up direction by the player's vertical stick.
  void UpdateControls(const Ref<zvPlayer>& player);
  void StartThrusters();
  void StopThrusters();

 protected:
  void Started() override;
  void PhysicsStep() override;
  void Frame() override;
  void LateFrame() override;

 private:
  zvThrustBudget _budget{{.refill = kRefillRate, .restSeconds = kRestSeconds}};
};

}  // namespace game
