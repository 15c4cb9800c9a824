#pragma once

#include "engine/physics/joint.h"
#include "game/environment/effects/flammable.h"
#include "game/npc/wildlife/creature.h"
#include "game/prelude.h"

namespace game {

class zvBeastSpawner;
class zvBuoyancy;
class zvDummyFrog;
class zvDummyReceiver;
class zvFireStarter;
class zvFrogData;
class zvFrogPlayer;
class zvIgnoreTerrainCollider;
class zvSeekTarget;
class zvSharkEvents;
class zvSharkSpawner;
class zvTerrainWaterlevel;
struct zvBulletMessage;

/// The physics brain of a shark: a rigid fish turned by torque and pushed by force toward its seeker's target,
/// wandering on a sine when it has nothing to chase. It snaps its jaw, takes a frog or an NPC into its mouth, shakes
/// and vaporises it, fixes one other thing in its jaws, burns, blows apart when killed and takes itself off the roster
/// of the spawner that made it. With `invincible` it is the mega beast, which only gas in its jaws or the dedicated
/// kill call can end.
class zvSharkController : public zvCreature, public zvIFlammable {
  ZV_TYPE(zvSharkController, zvCreature);

 public:
  static constexpr int kKillShots = 30;           ///< Kill power that a shark takes; more kills it.
  static constexpr int kZombieKillShots = 90;     ///< The same for a zombie shark.
  static constexpr float kShakeEnd = 1800;        ///< Degrees of `sinh`: 360 physics steps of 5.
  static constexpr float kRefuseMealSeconds = 3;  ///< After the jaws opened.
  static constexpr float kBurnSeconds = 5;
  static constexpr float kDeleteSeconds = 15;  ///< Far from every player, before it removes itself.
  static constexpr float kMostMealMass = 100;  ///< Kilograms; see `zvSharkJawsTrigger::maxMass`.

  Ref<zvSeekTarget> seeker;          ///< What it steers at: its own, or one added.
  Ref<SceneObject> jaw;              ///< The animated lower jaw.
  Ref<RigidBody> controlBody;        ///< The body that is steered.
  Ref<SceneObject> jawFix;           ///< Where a meal is held.
  float checkDistance = 1000;        ///< Metres; read by nothing.
  float speed = 1;                   ///< Scales the thrust.
  float angStrength = 0.1f;          ///< Scales the turning torque.
  bool hasTarget = false;            ///< In pursuit.
  Vec3 target{0};                    ///< The point steered at.
  Ref<SceneObject> targetTransform;  ///< The seeker's target, last copied.
  Vec3 localForward{kRight};         ///< The nose, in the body's own frame.
  Vec3 localUp{kUp};
  Vec3 localRight{kForward};   ///< The side.
  float hsin = 0;              ///< Degrees: the jaw's and the wander's phase.
  float jawSpeed = 2;          ///< Degrees a frame.
  bool isKilling = false;      ///< A meal is being shaken.
  Vec3 seekDisplace{0};        ///< Metres: the wander or the shake, added to the target.
  float burst = 0;             ///< Read by nothing.
  float lastTargetSelect = 0;  ///< Seconds; read by nothing.
  float sinh = 0;              ///< Degrees: the shake's phase.
  float targetTime = 0;        ///< Seconds of game time: when the target logic last ran.
  float sinv = 0;
  float cosv = 0;
  Ref<zvBuoyancy> tail;              ///< Read by nothing of the controller.
  float looseTarget = 500;           ///< Metres: players within it keep the shark in pursuit.
  int id = 0;                        ///< Its place on its spawner's roster.
  Ref<zvSharkSpawner> sharkSpawner;  ///< The spawner that made it.
  Ref<zvBeastSpawner> beastSpawner;  ///< The spawner that made the beast.
  bool openJaws = false;             ///< The jaws opened, and let the meal go.
  float openJawsTime = 0;            ///< Seconds of game time.
  bool isDestroyed = false;          ///< Killed.
  Ref<SceneObject> explodedShark;    ///< Templates spawned when it is killed.
  Ref<SceneObject> sharkPieces;
  Ref<SceneObject> explosionPosition;  ///< Where they are spawned.
  Ref<zvFrogData> meal;                ///< The frog in its mouth.
  Ref<zvDummyFrog> npcmeal;            ///< The NPC in its mouth.
  Ref<zvFrogPlayer> spawnTarget;       ///< The frog it was spawned for, counted by its spawner's caps.
  int killShots = 0;                   ///< Kill power of the bullets taken.
  bool deleteState = false;            ///< Counting down to removing itself.
  float deleteTime = 0;                ///< Seconds of game time: when the countdown began.
  bool invincible = false;             ///< The beast: bullets, blasts and ordinary kills do nothing.
  bool isNPCMeal = false;
  float breakForceJaw = 600;                   ///< Newtons at which the joint on a fixed object breaks.
  float breakTorqueJaw = 5000;                 ///< Newton metres.
  float seekHeight = -1;                       ///< Metres along its up axis that the aim point is raised.
  float baseWaterLevel = -0.3f;                ///< Metres: the water's height; kept, not read by the steering.
  Ref<SceneObject> depthmeter;                 ///< Whose depth under the water sets how submerged it counts.
  float depthSpeedMeasure = 20;                ///< Metres of depth at which it counts as wholly submerged.
  bool alwaysUnderwater = false;               ///< Counts as submerged everywhere, with no height offset.
  Ref<zvIgnoreTerrainCollider> ignoreTerrain;  ///< Its own: lets the body pass through terrain.
  bool useDynamicWaterLevel = false;           ///< Copies `mainFloat`'s base water level each step.
  Ref<zvBuoyancy> mainFloat;
  bool trackSurface = false;                  ///< Aims at the ground under its target.
  Ref<zvTerrainWaterlevel> terrainLevel;      ///< Where the ground is; from its children.
  Ref<AudioClip> deathSound;                  ///< Played once when killed.
  bool isZombie = false;                      ///< Takes 90 kill power instead of 30.
  List<Ref<CharacterJoint>> characterJoints;  ///< The fish's jointed body, from its children.
  bool mouthFull = false;                     ///< Read by nothing.
  Ref<FixedJoint> fix;                        ///< The joint that holds a fixed object.
  bool hasGas = false;                        ///< What it fixed is gas.
  bool hasFixedObject = false;                ///< Once in its life.
  bool onFire = false;
  Ref<zvFireStarter> fireStarter;  ///< Added at the first fire.
  bool isRed = false;              ///< The red beast, whose reward is the red hat.
  float changeInterval = 5;        ///< Seconds of pursuit before the target logic runs again.
  float minLoseInterval = 4;       ///< Seconds: the range of the next `changeInterval`.
  float maxLoseInterval = 7;
  List<Ref<zvSharkEvents>> ses;     ///< Its parts, from its children at the first use.
  List<Ref<zvBuoyancy>> buoyancys;  ///< Its floats, from its children at the first use.
  float oldBaseWaterLavel = 200;    ///< Metres: a float's level, kept while it is in the mystery state.
  bool isMystery = false;           ///< It came out of the mystery toilet.
  bool isFlying = false;            ///< Read by nothing of the controller.

  void HitByFire() override;
  bool IsBurning() override { return onFire; }
  void EndBurning() override {}
  /// Its own seeker, or one added, set up.
  virtual void SetUpTargeting();

  /// Takes a frog by `body` into its mouth, to shake it and vaporise it.
  void StartKill(const Ref<RigidBody>& body, const Ref<zvFrogData>& frog);
  /// Takes the NPC of `receiver` into its mouth.
  void StartKill(const Ref<zvDummyReceiver>& receiver);
  /// Opens the jaws now; the escaping frog calls it.
  void ReleaseFrog();
  /// Fixes `body` in the jaws, once in its life.
  void AttachToMouth(const Ref<RigidBody>& body);
  /// Not one of its own parts.
  bool CheckValidity(const Ref<RigidBody>& body);
  Ref<SceneObject> GetControlBodyGo();
  Ref<FixedJoint> GetFix() { return fix; }
  void HitByBullet(const zvBulletMessage& message);
  void HitExplosion();
  void Burn();
  void KillShark();
  /// Gas in the beast's jaws went off: the hat, then the kill.
  void HitGasExplosion();
  /// The outfit, and the kill: the laser beam's.
  void KillMegaBeast();
  /// Every part passes the toilet's flushes on to the shark.
  void AddMystery();
  /// A flushed part's message: out of the pipe, and into or out of the mystery state.
  void MysteryToiletPassthrough();
  /// The flight step, as each physics step runs it.
  void UpdateMovement();
  /// A kinematic body is moved by `displacement`; otherwise it takes it times its mass as a force.
  void Move(const Vec3& displacement);

 protected:
  void Started() override;
  void Disabled() override;
  void Frame() override;
  /// The seeker's own update, late in each frame.
  void LateFrame() override;
  void PhysicsStep() override;

 private:
  Routine ShakeMeal(Ref<RigidBody> body);
  Routine BurnRoutine();
  Routine RemoveAfterKill();
  /// The nose, its up and its side, in the world.
  Vec3 Nose() const;
  Vec3 Up() const;
  Vec3 Side() const;
  /// 0 out of the water, up to 1 at `depthSpeedMeasure` below it, or 1 always with `alwaysUnderwater`.
  float Submersion();
  void CollectParts();
  void PlayAt(const Ref<AudioClip>& clip, const Vec3& position);

  Random _chance{0x5a4c0ull};  ///< Its own stream for its phases and intervals.
  float _burnStart = 0;
  bool _partsCollected = false;
};

}  // namespace game
