#pragma once

#include <optional>

#include "game/npc/town/dummy_frog.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;
class zvPlaySoundRandom;
class zvZombiePathfinder;

/// An NPC ragdoll that never stands up but drags itself along by the velocities of its limbs, bobbing over the
/// ground. It rests, wakes at random, shambles toward meat lying near it, grabs a player's body that touches its head
/// or hands and kills that frog when it holds on long enough. Shots, darts and blasts stun it back to rest; the first
/// fire burns it down to a skeleton, the second kills it.
class zvZombieController : public zvDummyFrog {
  ZV_TYPE(zvZombieController, zvDummyFrog);

 public:
  static constexpr float kPushStep = 0.03f;   ///< Seconds that one push of a limb is spread over.
  static constexpr float kLetGoDistance = 2;  ///< Metres between its root and the held body at which it lets go.
  static constexpr float kRegrabDelay = 1;    ///< Seconds after letting go before it grabs again.
  static constexpr float kWarmUp = 30;        ///< Seconds from waking to full aggression.
  static constexpr float kMostClimb = 5;      ///< Metres above or below it beyond which a goal is out of reach.
  static constexpr float kGroundProbe = 20;   ///< Metres of the ray down that finds the ground under its way.
  static constexpr float kMostDrop = 3.5f;    ///< Metres below the probe's start beyond which it rests.
  static constexpr float kBurnSeconds = 5;    ///< Of fire before it is bare bones, or dead.

  bool noYMovement = false;                  ///< No vertical push on its limbs.
  bool orientateBody = false;                ///< Turns its root body toward the goal.
  Ref<zvZombiePathfinder> zombiePathfinder;  ///< Found in the children when not set.
  bool isPathFinding = true;                 ///< Cleared when it has no path finder.
  Ref<SceneObject> parentTransform;          ///< Whose position is the zombie's.
  Ref<RigidBody> parentBody;                 ///< The root body.
  bool destroyed = false;
  Ref<SceneObject> targetTransform;
  bool hasTarget = false;
  float fSpeed = 0.03f;  ///< Metres of push per 0.03 s at full aggression: about 1 m/s.
  float movementForce = 10;
  float targetTurnSpeed = 0.3f;
  float checkInterval = 3;  ///< Seconds between target checks while it has a target.
  float lastCheck = 0;      ///< Game seconds.
  bool trackPlayer = false;
  Ref<zvFrogPlayer> trackFrog;
  float groundHeight = 2;           ///< Metres of the bob over the ground, now.
  float minGroundHeight = 1.6f;     ///< Metres.
  float maxGroundHeight = 2.2f;     ///< Metres.
  float sinH = 0;                   ///< Degrees of the bob's phase.
  float bounceSpeed = 1;            ///< Degrees of phase per game second of the clock.
  LayerMask layerMask;              ///< What the ground probe hits.
  List<Ref<RigidBody>> moveBodies;  ///< The limbs it pushes.
  Ref<RigidBody> leftfoot;
  Ref<RigidBody> rightfoot;
  float agression = 0;                 ///< 0..1.
  bool isFixed = false;                ///< Holding a frog.
  Ref<RigidBody> targetRb;             ///< The frog's body held.
  Ref<RigidBody> trackRB;              ///< Its own limb that holds it.
  float lastFixed = 0;                 ///< Game seconds of the last release.
  float meatRange = 4;                 ///< Metres.
  float personTrackDistance = 7;       ///< Metres.
  float personSeekDistance = 15;       ///< Metres.
  Ref<zvPlaySoundRandom> soundPlayer;  ///< Groans.
  bool hasMeatTarget = false;
  Ref<SceneObject> meatTransform;
  float minSleepTime = 3;   ///< Seconds.
  float maxSleepTime = 8;   ///< Seconds.
  float fixStartTime = 0;   ///< Game seconds.
  bool sleepOnFix = false;  ///< Rests as soon as it grabs.
  float killTime = 8;       ///< Seconds of holding after which the held frog dies.
  float sleepTime = 0;      ///< Game seconds when the last rest began.
  bool isSleeping = false;
  float sleepInterval = 5;  ///< Seconds of the current rest.

  void StartUp() override;
  void SubmitScore() override;
  void ProcessCollision(const Collision& collision, const Ref<RigidBody>& limb) override;
  void HitByFire() override;
  Routine BurnProcess() override;
  void HitByBullet(int killPower, std::string_view limbName) override;
  void HitByNerf() override;
  void AttemptToStand() override;
  void HitExplosion() override;

  void SleepZombie();
  void KillZombie() { KillFrog(kBreakTime); }
  void UnFix();
  /// A dynamic body gets the velocity that covers `delta` in 0.03 s; a kinematic one is shifted by it.
  void Move(const Ref<RigidBody>& body, const Vec3& delta);
  void MoveRot(const Ref<RigidBody>& body, const Vec3& delta, const Quat& rotationDelta);

 protected:
  void LateFrame() override;
  void PhysicsStep() override;

 private:
  /// Whether the late check of targets runs this frame.
  bool IsCheckDue() const;
  void CheckTargets();
  /// The walking step, toward its goal.
  void Walk(float seconds);
  /// Drags the held body along, lets it go or kills its frog.
  void Hold();
  /// Where it heads; nothing when it stops, or rests instead.
  std::optional<Vec3> Goal();
  /// The point `groundHeight` over the ground on the way to `goal`; nothing where it would rest instead.
  std::optional<Vec3> GroundUnder(const Vec3& goal);

  Random _chance;  ///< Its own stream, so that zombies never change what else chance decides.
};

}  // namespace game
