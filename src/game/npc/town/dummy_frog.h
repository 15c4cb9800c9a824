#pragma once

#include "game/environment/effects/flammable.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace engine {
class CharacterJoint;
class Collider;
class PhysicsMaterial;
class SkinnedMeshRenderer;
struct Collision;
}  // namespace engine

namespace game {

class zvAccessoriesManager;
class zvFireStarter;
class zvFrogPlayer;
class zvNPCLightController;
class zvSharkController;

/// A limb of a creature that kill volumes, blades and jaws act on; the base reacts to none of them.
class zvDummyLimb : public Component {
  ZV_TYPE(zvDummyLimb, Component);

 public:
  /// A kill volume or a blade caught it.
  virtual void KillDetection() {}
  /// A jaw closed on it.
  virtual void EnterMouth() {}
  /// The jaw let go.
  virtual void ExitMouth() {}
};

class zvDummyFrog;

/// On every limb body of an NPC ragdoll: passes hits, fire and collisions on to its ragdoll.
class zvDummyReceiver : public zvDummyLimb, public zvIFlammable {
  ZV_TYPE(zvDummyReceiver, zvDummyLimb);

 public:
  Ref<zvDummyFrog> dummy;  ///< Set when the ragdoll activates.
  Ref<RigidBody> rb;       ///< The body on its object, found when it starts.

  void KillDetection() override;
  void EnterMouth() override;
  void ExitMouth() override;
  void HitByFire() override;
  bool IsBurning() override;
  void EndBurning() override;

  Ref<RigidBody> GetBody() const { return rb; }
  /// Whether its ragdoll has been killed.
  bool IsDead() const;
  void HitByBullet(const zvBulletMessage& message);
  void HitExplosion();
  void HitExplosionKill() {}

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
};

/// The physical ragdoll of a fallen NPC frog: one body per limb. It takes the NPC's pose and health, sounds its
/// impacts, may be carried, burns, swells and pops, leaves through the toilet, and stands up again or dies, falls apart
/// and is scored. Placed in a scene with `autoActivate`, it lives without an NPC.
class zvDummyFrog : public Component {
  ZV_TYPE(zvDummyFrog, Component);

 public:
  static constexpr float kStandInterval = 5;      ///< Seconds between tries to stand.
  static constexpr float kHoldGrace = 5;          ///< Seconds after a release before it may stand.
  static constexpr float kBreakTime = 1.6f;       ///< Seconds from a kill to falling apart.
  static constexpr float kImpactInterval = 0.5f;  ///< Seconds between impact sounds.
  static constexpr float kQuietImpact = 5;        ///< Metres per second of relative speed below which a hit is silent.
  static constexpr float kEffectImpact = 8;       ///< Metres per second above which a hit shows an effect.

  List<Ref<Renderer>> skeleton;  ///< The bare bones, hidden when it activates.
  float health = 50;
  List<Ref<AudioClip>> impactClips;
  List<Ref<SceneObject>> impactParticles;  ///< Effects of hard impacts.
  float lastImpactSound = 0;               ///< Game seconds.
  bool isKilled = false;
  Ref<SkinnedMeshRenderer> skin;  ///< Found in the children when it activates.
  Ref<Material> mat;              ///< The skin, given by the NPC's customizer.
  Ref<PhysicsMaterial> phMat;     ///< Put on every collider.
  bool bodyHeld = false;          ///< A frog carries it.
  List<Ref<RigidBody>> bodies;    ///< Every body under it, found when it activates.
  List<Ref<Collider>> colliders;  ///< Every collider under it, found when it activates.
  Ref<zvFrogPlayer> frogPlayer;   ///< Who last picked it up or let it go.
  bool autoActivate = true;       ///< Cleared by an NPC that makes it.
  Ref<zvNPCLightController> master;
  bool hasMaster = false;
  Ref<RigidBody> rootLimb;  ///< The pelvis.
  Ref<RigidBody> headLimb;
  float lastHold = 0;  ///< Game seconds of the last release.
  List<Ref<RigidBody>> looseLimbs;
  bool onFire = false;
  Ref<SceneObject> flamePrefab;
  bool isCrispy = false;  ///< Burnt once.
  bool isPlovik = false;  ///< Wears the sad head from the toilet.
  Ref<zvAccessoriesManager> dummyAccesories;
  List<Ref<CharacterJoint>> characterJoints;
  bool isInSharksMouth = false;
  Ref<AudioClip> headPop;
  bool outOfAir = false;  ///< The head swells.
  Ref<zvFireStarter> fireStarter;

  // The slots, in order.

  /// Once, when it starts.
  virtual void StartUp();
  virtual void AttemptToStand();
  virtual void SubmitScore();
  virtual void ProcessCollision(const Collision& collision, const Ref<RigidBody>& limb);
  virtual void EndBurning();
  virtual bool IsBurning() { return onFire; }
  virtual void HitByFire();
  virtual void Burn();
  virtual Routine BurnProcess();
  virtual void HitByBullet(int killPower, std::string_view limbName);
  virtual void HitByNerf() {}
  virtual void HitExplosion() { KillFrog(kBreakTime); }

  void SetMaster(const Ref<zvNPCLightController>& controller);
  Ref<zvNPCLightController> GetMaster() const { return master; }
  Vec3 GetLocation() const;
  Ref<SceneObject> GetFTransform() const;
  List<Ref<RigidBody>> GetLooseLimbs();

  /// From the NPC that falls: takes the pose of its limbs; a negative `lifeSpan` lets it stand up again.
  void ManualActivation(const List<Ref<SceneObject>>& transforms, float lifeSpan);
  void SetMaterial(const Ref<Material>& material) { mat = material; }
  void ActivateMaterial();

  void ActivateHold(Ref<zvFrogPlayer> frog);
  void DeActivateHold(Ref<zvFrogPlayer> frog);
  void SetCallBack();
  void RemoveCallBacks();

  bool GetIsDead() const { return isKilled; }
  bool IsKilled() const { return isKilled || health < 0; }
  bool GetIsDoneFor() const { return health <= 0 || isInSharksMouth; }

  void EnterShark(const Ref<zvSharkController>& /*shark*/) { isInSharksMouth = true; }
  void EnterMouth() { isInSharksMouth = true; }
  void ExitMouth() { isInSharksMouth = false; }
  void EscapeShark() { isInSharksMouth = false; }

  bool HasBalloons();
  void RemoveAllBalloons();
  void RemoveAllTethers() {}
  bool HasGrapples() const { return false; }

  void InitiateDeath(float lifeSpan);
  void Vaperize(float inTime) { InitiateDeath(inTime); }
  void KillFrog() { KillFrog(kBreakTime); }
  void KillEvent() { KillFrog(kBreakTime); }
  void KillFrog(float breakTime);
  void KillFrogExplode();
  void OutOfAir();
  void ToiletHead() { OutOfAir(); }
  void ThroughToilet();
  /// Destroys the NPC that it stands in for, if it has one.
  void RemoveFrog();
  void MakeImpactSound(float magnitude, const Vec3& position, const Quat& rotation);
  void HitByBulletSpecial(zvBulletSpecial special);

 protected:
  void Started() override { StartUp(); }

 private:
  void ActivateRagdoll();
  Routine StandUpLoop();
  Routine DeathAfter(float seconds);
  Routine KillSequence(float breakTime);
  Routine DelayedBlast();
  Routine Swell();

  bool _activated = false;
};

}  // namespace game
