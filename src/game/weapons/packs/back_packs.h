#pragma once

#include "game/mechanics/physics/thrust_budget.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class zvBalloonAttachment;
class zvFrogPlayer;

/// A jet pack worn on a frog's back: a budget of thrust that held Jump spends and a short rest refills, with its
/// flames and engine sound.
class zvJetPack : public Component {
  ZV_TYPE(zvJetPack, Component);

 public:
  static constexpr float kSpendRate = 30;    ///< Of the budget, each second of thrust.
  static constexpr float kRefillRate = 250;  ///< Of the budget, each second once rested.
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kSilentBelow = 0.05f;  ///< Of the budget left, below which the engine fades out.
  static constexpr float kVolumeEasing = 0.1f;  ///< Of the way to the target volume, each frame.

  List<Ref<ParticleSystem>> thrusters;
  bool isThrusting = false;
  bool thrustActive = false;  ///< A thrust request came in this frame.
  float power = 0;            ///< Of the budget, used so far.
  float maxThruster = 100;
  Ref<AudioSource> audioSource;
  float thrustersActivatedTime = 0;
  float volumeTarget = 0;

  /// One thrust request; the share of the budget left, 0 to 1.
  float UpdateImpulse(const Ref<zvFrogPlayer>& frog);
  void StartThrusters();
  void StopThrusters();

 protected:
  void Started() override;
  void LateFrame() override;

 private:
  zvThrustBudget _budget{{.refill = kRefillRate, .restSeconds = kRestSeconds}};
};

/// A bunch of balloons tied to a frog's body, one more for each press of Jump while it lies limp.
class zvBalloonPack : public Component {
  ZV_TYPE(zvBalloonPack, Component);

 public:
  Ref<Collider> targetCollider;  ///< Of the frog's body; its body is what the balloons hold.
  Ref<SceneObject> balloon;
  List<Ref<SceneObject>> fixlocations;      ///< Used in turn.
  List<Ref<zvBalloonAttachment>> balloons;  ///< Oldest first.
  int32_t currentLocation = 0;
  Ref<RigidBody> rb;

  void AddBalloon(const Ref<zvFrogPlayer>& frog);
  /// Pops the oldest.
  void RemoveBalloon(const Ref<zvFrogPlayer>& frog);
  /// Lets them all float off.
  void RemoveAllBalloons();

 protected:
  /// A pack taken off lets its balloons go: nothing else could free the frog of them.
  void Destroyed() override { RemoveAllBalloons(); }

 private:
  void FindBody();
};

}  // namespace game
