#pragma once

#include "engine/object/enum.h"
#include "game/prelude.h"

namespace engine {
class CapsuleCollider;
class ConfigurableJoint;
}  // namespace engine

namespace game {

class zvAlligatorController;

/// What an alligator's bite holds.
ZV_ENUM(zvFoodSource, FROG = 0, NPCFROG = 1, SHARK = 2);

/// A trigger at an alligator's bite point. It grabs a limp frog, an NPC ragdoll limb or a shark part with a
/// configurable joint on the jaw, makes a walking frog go limp and an upright NPC collapse first.
class zvAlligatorBite : public Component {
  ZV_TYPE(zvAlligatorBite, Component);

 public:
  static constexpr float kBreakForce = 90;   ///< Newtons that tear a held body free.
  static constexpr float kBreakTorque = 60;  ///< Newton metres that tear a held body free.

  Ref<zvAlligatorController> alligator;  ///< The owner; without it the bite ignores everything.
  Ref<ConfigurableJoint> fix;            ///< The grab joint, on the jaw's object.
  Ref<RigidBody> jaw;                    ///< The jaw that carries the joint.
  bool hasFood = false;
  zvFoodSource foodSource = zvFoodSource::FROG;
  float biteStartTime = 0;  ///< Engine seconds of the grab.

  bool IsEating() const { return hasFood; }
  /// Seconds since the grab.
  float FeedTime() const;
  /// The body the joint holds; none without a joint.
  Ref<RigidBody> GetFoodBody() const;
  /// Joins `body` to the jaw at the bite point, unless the mouth is full; answers whether it now holds `body`.
  bool Grab(const Ref<RigidBody>& body, zvFoodSource source);

 protected:
  void Created() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  /// A grab joint with its linear motions free, on the jaw's object.
  Ref<ConfigurableJoint> AddJoint();
};

/// A capsule trigger that draws loose bodies toward a point, or pushes them along its forward axis, by a velocity
/// change each physics step. Its driver sets `power` every step.
class zvJawSuckZone : public Component {
  ZV_TYPE(zvJawSuckZone, Component);

 public:
  bool suckActive = true;
  bool startActive = true;  ///< Pull from the start.
  Ref<CapsuleCollider> capsule;
  float pitchTarget = 1;
  float power = 10;             ///< Metres per second of velocity change per physics step; negative pushes.
  Ref<SceneObject> suckTarget;  ///< Where bodies are drawn; without it the zone pushes along its forward axis.
  bool uplift = false;          ///< Adds one metre per second upward each step.

  void ActivateSuck() { suckActive = true; }
  void DeActivateSuck() { suckActive = false; }

 protected:
  void Created() override;
  void TriggerStayed(const Ref<Collider>& other) override;
};

/// A mouth that breathes: inhaling draws through its suck zones, exhaling pushes out at most half as hard, with a
/// pause after each, and the chin drops with the breath.
class zvSuckBreathing : public Component {
  ZV_TYPE(zvSuckBreathing, Component);

 public:
  List<Ref<zvJawSuckZone>> suckZones;
  float breath = 1;        ///< -1 exhaled .. 1 inhaled.
  float maxBreath = 1;     ///< Zone power per unit of positive breath.
  float minBreath = 0.5f;  ///< Zone power per unit of negative breath.
  float inHaleTime = 5;    ///< Seconds.
  float pauseTime = 3;     ///< Seconds of each of the two pauses.
  float exhaleTime = 2;    ///< Seconds.
  float suckTime = 0;      ///< Engine seconds the rhythm began.
  bool inited = false;
  Ref<SceneObject> chin;  ///< Its local height is 1 less the breath.

  /// Starts the rhythm once.
  void Init();
  /// Where the breath heads `seconds` into the rhythm: 1, 0, -1 or 0.
  float Goal(float seconds) const;

 protected:
  void Frame() override;
};

}  // namespace game
