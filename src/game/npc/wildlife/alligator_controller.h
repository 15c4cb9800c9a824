#pragma once

#include "engine/object/enum.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/environment/effects/flammable.h"
#include "game/mechanics/physics/aim_stabilization.h"
#include "game/mechanics/travel/portaloos.h"
#include "game/npc/wildlife/creature.h"
#include "game/npc/wildlife/vermin.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace game {

class zvAlligatorBite;
class zvAlligatorLimb;
class zvFireStarter;
class zvJawSuckZone;
class zvPlayer;
class zvPlayerPlacement;
class zvSeekTarget;
class zvSeekTargetPlayerOverride;

/// How an alligator moves this physics step.
ZV_ENUM(zvAlligatorMovementyStyle, WATER = 0, GROUND = 1, AIR = 2);

/// What a rider asks of an alligator, read each physics step.
struct zvAlligatorInputState {
  ZV_STRUCT(zvAlligatorInputState);

  bool jump = false;
  float steer = 0;               ///< -1 left .. 1 right.
  float pitch = 0;               ///< Works the jaw, -1 .. 1.
  float move = 0;                ///< Thrust: the accelerator less three quarters of the reverse.
  Ref<SceneObject> carrotStick;  ///< The frame the rider steers from.
  float roll = 0;                ///< -1 .. 1.

  void Reset();
};

/// The seek body plan that both alligator controllers drive: a direction body at the front, a torso, a rear, a top
/// jaw, legs and feet, turned and pushed toward the target of its seeker. Every body of it carries "nopickup" and a
/// `zvAlligatorLimb`.
class zvAlligatorBase : public zvCreature, public zvIFlammable {
  ZV_TYPE(zvAlligatorBase, zvCreature);

 public:
  static constexpr float kFeedKillTime = 10;  ///< Seconds a frog or NPC is held before it dies.

  Ref<zvSeekTarget> seeker;
  Ref<RigidBody> directionBody;  ///< The front body, turned toward the aim.
  Ref<RigidBody> stabalizeBody;  ///< The torso, kept upright.
  Ref<RigidBody> butt;
  Ref<RigidBody> topJaw;
  Vec3 localForward{-1, 0, 0};  ///< The bodies' forward axis in their own frame.
  float angStrength = 20;       ///< Turning torque per degree squared over 180.
  float power = 5;              ///< Ramming force of a burst, metres per second per step.
  float crocSpeed = 1;          ///< The last swim speed factor.
  float stabalizeSpeed = 0.9f;  ///< Squared, the strength of the stabilisation.
  float stability = 1;          ///< How far ahead along the spin the stabilisation looks.
  bool useStabalization = true;
  bool useMovement = true;
  bool useLegs = true;
  float sinFact = 1;        ///< Leg rhythm, radians per second.
  float legPower = 1;       ///< Leg kick strength.
  Vec3 legVector{1, 0, 0};  ///< Leg kick torque axis in the leg's own frame.
  List<Ref<RigidBody>> legs;
  bool useFeet = true;
  float sinFact2 = 1;  ///< Foot rhythm, radians per second.
  List<Ref<RigidBody>> feet;
  float kinematicTime = 0;        ///< Engine seconds the feet were last made to wait.
  float maxKinematicTime = 0.2f;  ///< Seconds the feet stay kinematic after `kinematicTime`.
  bool isAttacking = false;       ///< A ramming burst is running.
  float lastAttack = 0;           ///< Engine seconds: start of the current rest.
  float attackInterval = 10;      ///< Seconds of rest before the next burst.
  float attackDuration = 10;      ///< Seconds a burst lasts.
  float sinValue = 0;             ///< Phase offset, seconds.
  float struggle = 0;             ///< 1 less the facing factor.
  List<Ref<zvAlligatorLimb>> limbs;
  Ref<zvAlligatorBite> bite;
  bool hasTeeth = false;                   ///< A bite exists.
  bool isEating = false;                   ///< Food is held this frame.
  Ref<SceneObject> saddle;                 ///< Shown on a magic alligator.
  Ref<zvPlayerPlacement> saddlePlacement;  ///< The rider's seat.
  bool forceUseMass = false;               ///< Forces act through the mass (force, impulse) rather than past it.
  float forceMassFactor = 1;               ///< Multiplies every force.
  int health = 100;                        ///< Hit points; 150..299 from the start.
  bool invincible = false;
  bool isDead = false;
  bool onFire = false;
  Ref<zvFireStarter> fireStarter;      ///< Added on the first fire.
  Ref<SceneObject> explodedAlligator;  ///< Template spawned on death.
  Ref<SceneObject> alligatorPieces;    ///< Template spawned on death.
  Ref<SceneObject> explosionPosition;  ///< Where they spawn.

  // The flammable interface.
  void HitByFire() override;
  bool IsBurning() override { return onFire; }
  void EndBurning() override {}

  virtual void SetUpTargeting();
  /// Each frame: holding food, and killing what was held too long.
  virtual void UpdateAnimation();
  /// The older seek-and-attack law.
  virtual void UpdateMovement();
  /// Late in each frame: the seeker's targeting.
  virtual void UpdateTarget();

  /// True frees any rider from the saddle and shows it; false hides it.
  void PrepareMagic(bool isMagic);
  void HitByBullet(const zvBulletMessage& message) { HitByBullet(message.killPower); }
  virtual void HitByBullet(int killPower);
  virtual void HitByExplosion();
  void HitByNerf() {}
  void AddMystery() {}
  void ReleasePrey() {}
  virtual void KillAlligator();
  void ExplodeAlligator();
  /// Ends a burst and picks the next rest (1-3 s) and burst (3-5 s).
  void ResetAttack();

 protected:
  void Started() override;
  void Frame() override { UpdateAnimation(); }
  void LateFrame() override { UpdateTarget(); }

  /// Its own stream, so that alligators change nothing else that chance decides.
  static Random& Chance();
  /// Force mode, or impulse mode when `impulse`, as `useMass` selects.
  static ForceMode Mode(bool useMass, bool impulse);
  /// "nopickup" and a limb on every body below; the full controller owns the limbs.
  void SetUpLimbs(bool ownLimbs);
  /// The older law; `gait` adds its jaw, legs, rear and feet.
  void SeekAndAttack(bool gait, float torqueFactor, bool torqueUseMass, float outOfWaterFactor, float swimFactor);
  /// The shared leg kick of both laws.
  void KickLegs(float s, float torqueFactor, bool torqueUseMass);
  Routine BurnOut();

  float _burstStart = 0;  ///< Engine seconds the running burst began.
};

/// The full alligator: it swims, walks or is in the air, aims its head, can be ridden and steered, jumps, works its
/// jaw and the suction of its mouth, bites and holds food, burns, takes damage and explodes, and can be made the
/// saddled magic alligator.
class zvAlligatorController : public zvAlligatorBase {
  ZV_TYPE(zvAlligatorController, zvAlligatorBase);

 public:
  List<Ref<zvJawSuckZone>> suckZones;  ///< The mouth's suction; the children's when empty.
  float openMouthSuckRatio = 0.25f;    ///< Suction at a fully open mouth.
  zvAlligatorMovementyStyle movementStyle = zvAlligatorMovementyStyle::WATER;
  float groundDistance = 0;  ///< Metres to the nearest ground below the ground checks.
  float maxGroundDist = 20;  ///< Metres: ground-check ray length.
  float airFactor = 1;       ///< Metres of clearance above which it is in the AIR.
  List<Ref<SceneObject>> groundChecks;
  float attackPower = 0;  ///< Speed room, 0..1.
  bool torqueUseMass = false;
  float torqueMassFactor = 1;     ///< Multiplies every torque.
  float outOfWaterFactor = 0.1f;  ///< Swim force factor above the water (older law).
  float headTiltDistance = 15;    ///< Metres.
  Vec3 upStabalization{0, 1, 0};  ///< The up the torso and head are held to.
  zvAimStabilization bodyStabilization;
  zvAimStabilization headStabilization;
  float maxVelocity = 35;  ///< Metres per second at which the swim force vanishes.
  float stopDistance = 3;  ///< Metres: no swim force nearer the aim.
  float jawPower = 1;
  float jumpForce = 15;        ///< Metres per second of jump per unit of torso mass.
  float interactiveSpeed = 5;  ///< Rider thrust scale.
  zvAlligatorInputState inputState;
  bool isControlled = false;
  float lastJumpTime = 0;     ///< Engine seconds.
  float minJumpInterval = 2;  ///< Seconds.
  bool fireProof = false;
  Ref<SceneObject> nose;        ///< Nose tip.
  Ref<SceneObject> head;        ///< Head pivot.
  Ref<SceneObject> chin;        ///< Chin tip.
  Ref<SceneObject> headLookAt;  ///< A point ahead of the head: the head's forward axis.

  using zvAlligatorBase::HitByBullet;
  void HitByFire() override;
  void HitByBullet(int killPower) override;
  void HitByExplosion() override;
  void KillAlligator() override;
  void UpdateMovement() override;

  void SetControlled() { isControlled = true; }
  void ReleaseControls();
  /// Each physics step from the rider's seek target: the rider's actions into `inputState`.
  void UpdateInteraction(const Ref<zvPlayer>& player, const Ref<SceneObject>& carrotStick);
  void RequestJump();
  bool IsGrounded();

  /// The target this step: the rider's carrot point, or the seeker's target.
  Vec3 SteeringTarget(bool& kickLegs) const;
  /// The aim from the head: toward the target while it is farther than the tilt axis is long, away when nearer.
  static Vec3 AimVector(const Vec3& target, const Vec3& headPosition, float tiltLength);
  /// 1 for a shut mouth, 0 when the jaw is at right angles or wider.
  float MouthClosure() const;

 protected:
  void Started() override;
  void PhysicsStep() override;
};

/// The older alligator: the same body plan pushed by a plain seek-and-attack law with ramming bursts and a gait. Its
/// limbs know no alligator, it cannot be ridden and fire never kills it.
class zvAlligatorControllerz : public zvAlligatorBase {
  ZV_TYPE(zvAlligatorControllerz, zvAlligatorBase);

 public:
  void UpdateMovement() override;

 protected:
  void PhysicsStep() override { UpdateMovement(); }
};

/// The fire of an alligator among the avatars' fires: what would light it sets the alligator alight, which then burns
/// by its own rules.
class zvCHAPSBehaviourAlligator : public zvCHAPSBehaviour {
  ZV_TYPE(zvCHAPSBehaviourAlligator, zvCHAPSBehaviour);

 public:
  Ref<zvAlligatorBase> alligator;  ///< On this object, found when it is first lit.

  void Ignite() override;
};

/// The saddle's seat of a magic alligator: a frog that takes it steers the alligator through its rider's seek target,
/// which is handed the frog and the seat's placement as the frog sits down and as it leaves.
class zvAlligatorSaddleSeat : public zvTablePlacementBehaviour {
  ZV_TYPE(zvAlligatorSaddleSeat, zvTablePlacementBehaviour);

 public:
  Ref<zvSeekTargetPlayerOverride> rider;  ///< The alligator's rider's seek target.

  using zvTablePlacementBehaviour::ActivatePlayerControl;
  using zvTablePlacementBehaviour::DeactivatePlayerControl;
  void ActivatePlayerControl(const Value& table) override;
  void DeactivatePlayerControl(const Value& table) override;
};

/// On every body of an alligator: hands hits on to the full controller. A round reaches it by its message
/// "HitByBullet"; as a receiver of the hit test it only names the hit, and an explosion reaches it as a blast.
class zvAlligatorLimb : public Component,
                        public zvIVermin,
                        public zvIFlammable,
                        public zvIBallistics,
                        public zvIExplosive {
  ZV_TYPE(zvAlligatorLimb, Component);

 public:
  Ref<zvAlligatorController> alligator;  ///< Empty under the older controller: its hits reach nobody.
  int shotCount = 0;                     ///< Kill power taken.

  void HitByBlade() override {}
  void HitByFire() override;
  bool IsBurning() override;
  void EndBurning() override;
  void HitByBullet(const zvBulletMessage& message);
  void HitByBullet(int killPower);
  void HitByNerf();
  void HitByExplosion();
  void AddMystery();
  /// The alligator's object, whose toilet object stands for all of its limbs.
  Ref<SceneObject> GetMysteryParent();

  /// The round's message does the harm.
  void BallisticImpact(const zvBallisticImpact& /*impact*/, float /*impactMultiplier*/) override {}
  std::string GetImpactName() override { return "blood"; }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  Ref<zvObject> obj() override { return nullptr; }
  void ExplosiveImpact(const zvExplosionImpact& /*impact*/) override { HitByExplosion(); }
};

}  // namespace game
