#pragma once

#include "game/avatar/ragdoll/ragdoll_avatar_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvCharacterJaws;
class zvObject;

/// A predator that swims as its limp body: the ragdoll steered through the water toward its bot's destination, weaker
/// out of the water, and never getting up again by itself. The shark's and the alligator's are both this one.
class zvSwimmingRagdollAvatarController : public zvRagdollAvatarController {
  ZV_TYPE(zvSwimmingRagdollAvatarController, zvRagdollAvatarController);

 public:
  Vec3 localHeadForward{kRight};  ///< The head limb's own axis that points where the mouth points.
  Vec3 localHeadUp{kUp};          ///< The head limb's own up.
  float outOfWaterStrength = 4;   ///< Steering strength while the body is not submerged.
  float strikeDistance = 30;      ///< Metres within which the jaws attack, before the rig's scale.
  bool isUnderwater = true;       ///< Submerged at the last physics step.
  float strikeInterval = 3;       ///< Seconds to wait before the next lunge; drawn anew after each.
  Ref<zvCharacterJaws> jaws;      ///< The mouth's jaws, found on activation.

  /// Since the last lunge; it starts the first time it is asked.
  zvStopWatch& lastStrikeTime() { return *_lastStrikeTime; }
  /// `strikeDistance` times the rig's scale, when the rig has options.
  float _strikeDistance();

  /// `movementStrength` while submerged, else `outOfWaterStrength`.
  float moveStrength() override;
  /// The ragdoll's activation, then the jaws among the Mouth's assets, unless they are set.
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  /// The ragdoll's bot step, then the bot's destination as the target, navigating or not.
  void ProcessBot(const Ref<zvBot>& bot) override;
  /// Never: a swimming predator stays limp until something else takes it.
  void RequestStanding() override {}

 protected:
  /// Whether the ragdoll is in the water.
  bool Submerged();
  /// Metres from `point` to the target destination.
  float DistanceToTarget(const Vec3& point) { return Length(input().targetDestination - point); }

 private:
  zvLazyStopWatch _lastStrikeTime;
};

/// A shark: it turns its head where it swims, is pushed harder close to its prey, opens its jaws within strike
/// distance, bites once its prey is within the jaws' reach of its head and lunges at its prey now and then.
class zvSharkRagdollAvatarController : public zvSwimmingRagdollAvatarController {
  ZV_TYPE(zvSharkRagdollAvatarController, zvSwimmingRagdollAvatarController);

 public:
  static constexpr float kLungeReach = 0.3f;           ///< Of the strike distance.
  static constexpr float kLeastStrikeInterval = 2.5f;  ///< Seconds.
  static constexpr float kMostStrikeInterval = 5;      ///< Seconds.

  /// The predators' bot step, but a shark keeps to the water: while its bot's prey is out of it, a shark that a spawner
  /// put in the world heads back to where it was put.
  void ProcessBot(const Ref<zvBot>& bot) override;
  /// Steering, head stabilising, the drift correction, the jaws and the lunge.
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  /// Straight at the target (kept to the water), 1 m above it within 20 m, level at 40 m and 1 m below beyond 60 m.
  void UpdateMovementInput() override;

 private:
  /// A bite of the jaws toward the prey, once it lies within their reach and no more than 60 degrees off the `nose`.
  void BiteAtPrey(const Vec3& nose, const Vec3& up);
  /// Whether its bot's prey, seen at `preyAt`, lies limp under the water's surface.
  bool PreyInTheWater(const Vec3& preyAt);

  Ref<SceneObject> _home;             ///< Where its spawner put it, if one did.
  Ref<zvObject> _prey;                ///< What its bot hunts.
  bool _hunting = true;               ///< Its target is its prey, not its way home.
  float _preyInWaterAt = -kInfinity;  ///< Game time at which its prey was last in the water.

  Random _chance{0x5a4a5ull};  ///< Its own stream for the lunges' waits.
};

/// An alligator: it swims as a shark does but dives toward a point up to 20 m below a far target, slows within 20 m
/// of it, and neither bites nor lunges from here.
class zvAlligatorRagdollAvatarController : public zvSwimmingRagdollAvatarController {
  ZV_TYPE(zvAlligatorRagdollAvatarController, zvSwimmingRagdollAvatarController);

 public:
  zvAlligatorRagdollAvatarController() { localHeadForward = kForward; }

  void UpdateMovementInput() override;
};

}  // namespace game
