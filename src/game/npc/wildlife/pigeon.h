#pragma once

#include "engine/navigation/flock.h"
#include "game/npc/wildlife/vermin.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_receivers.h"

namespace game {

/// One wing of a pigeon: its three models and the joint that swings them.
struct zvPigeonWing {
  ZV_STRUCT(zvPigeonWing);
  Ref<SceneObject> wing;  ///< Swung about its local Z.
  Ref<SceneObject> closed;
  Ref<SceneObject> mid;
  Ref<SceneObject> open;
  float rot = 0;  ///< Degrees; nothing reads it.
  bool isSoaring = false;
  bool isStanding = false;
  bool isFlapping = false;

  /// Each shows exactly one model, unless the wing is in that state already.
  void Soar();
  void Flap();
  void Stand();
};

/// A pigeon's body: standing, flapping and gliding models.
struct zvPigeonBody {
  ZV_STRUCT(zvPigeonBody);
  Ref<SceneObject> stand;
  Ref<SceneObject> fly;
  Ref<SceneObject> soar;
  float headRot = 0;  ///< Degrees; nothing reads it.
  bool isSoaring = false;
  bool isStanding = false;
  bool isFlapping = false;

  void Soar();
  void Flap();
  void Stand();
};

/// A pigeon's look: it flaps for 20 s, thirty beats of its wings, or stands with them twitching, or glides, by showing
/// one of its prepared models of the body and each wing. In flight it drops a dropping every `shitInterval`.
class zvPigeonAnimation : public zvRodent {
  ZV_TYPE(zvPigeonAnimation, zvRodent);

 public:
  static constexpr float kRoutineLength = 20;  ///< Seconds of one flap or stand.

  zvPigeonWing leftWing;
  zvPigeonWing rightWing;
  zvPigeonBody pigeon;
  float flapTime = 0;  ///< Scene seconds at the start of the current flap or stand.
  bool isFlapping = false;
  bool isStanding = false;
  float passed = 0;                ///< Share of the current flap or stand gone by, 0 to 1.
  float lastShit = 0;              ///< Scene seconds of the last dropping.
  float minShitTime = 1;           ///< Seconds.
  float maxShitTime = 10;          ///< Seconds.
  float shitInterval = 1;          ///< Seconds, drawn at the start from `minShitTime`..`maxShitTime`.
  Ref<SceneObject> butthole;       ///< Where droppings appear.
  Ref<SceneObject> shitPrefab;     ///< The dropping, with a `zvDropSplat`.
  Ref<SceneObject> featherPrefab;  ///< Nothing reads it.
  Ref<SceneObject> deadPrefab;     ///< Left where the pigeon dies.
  bool isDead = false;

  void Flap();
  void Stand();
  /// Once: leaves the dead template in its place and destroys the pigeon's world object.
  void KillPigeon();
  void TakeShit();
  bool IsBurning() const { return false; }
  bool IsDead() const { return isDead; }

 protected:
  void Started() override;
  void Disabled() override;
  void Frame() override;

 private:
  Routine Flapping(int run);
  Routine Standing(int run);
  /// sin of the wing beat at `passed`: thirty beats over the 20 s.
  float Beat() const;
  void SwingWings(float degrees);

  int _run = 0;  ///< Of the routine that runs: an older one stops.
};

/// Takes shots and blasts for a pigeon: one harder than damage 1, or any blast, kills it in a puff of feathers.
class zvPigeonImpact : public zvSmallCreatureImpact {
  ZV_TYPE(zvPigeonImpact, zvSmallCreatureImpact);

 public:
  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  std::string GetImpactName() override { return "feathers"; }
  void ExplosiveImpact(const zvExplosionImpact& impact) override;

  /// The pigeon of this object, looked up on the first question.
  Ref<zvPigeonAnimation> pigeon();

 private:
  Ref<zvPigeonAnimation> _pigeon;
};

/// A flock's member that is a pigeon: the flock moves it, and its calls show the pigeon flapping or standing.
class zvFlockBird : public FlockMember {
  ZV_TYPE(zvFlockBird, FlockMember);

 public:
  Ref<zvPigeonAnimation> pigeon;

  void LookUpComponents() override;
  void RandomizeStartFrame() override {}
  void Stand() override;
  /// Only while it may move: the package's flap, and the pigeon's.
  void Flap() override;

 protected:
  void Frame() override;
};

}  // namespace game
