#pragma once

#include <memory>
#include <optional>

#include "game/core/frog_track_element.h"
#include "game/environment/effects/flammable.h"
#include "game/prelude.h"

namespace engine {
class AnimationMachine;
class CapsuleCollider;
}  // namespace engine

namespace game {

class zvCheckRenderState;
class zvDummyFrog;
class zvFrogPlayer;
class zvFrogSoundPlayer;
class zvNPCAnimationComponent;
class zvNPCLightCustomizer;
class zvNPCLightPathfinder;
class zvNPCTerritory;
struct zvBulletMessage;
struct zvFrogNPCAction;
struct zvNPCEvent;

/// The kinds of the town's NPC frogs.
ZV_ENUM(zvNPCFrogType, CASUAL, BUSINESS, POLICE, ROBBER, GYM, MIME, WALLY, SANTA, ELVES, KING, BEACH, SUPERFAN, ZOMBIE,
        ANT, COFFEESHOP, MOONFROG_INTERIOR, MOONFROG_EXTERIOR, CELEBRITY_CRIMINAL, PROTESTER, BOBA, JOKE, SKELETON, PIG,
        ZOMBIE_PIG, HALLOWEEN);

/// What every light NPC has: health, and a way to fall over.
class zvNPCLight : public Component {
  ZV_TYPE(zvNPCLight, Component);

 public:
  int health = 14;

  virtual void SetHealth(int value) { health = value; }
  virtual int GetHealth() { return health; }
  /// Nothing in the base.
  virtual void Collapse() {}
};

/// A town NPC frog: where it goes, how it reacts, how it walks by its animator's root motion, and its hand-over to a
/// ragdoll and back. Its territory runs it while a camera is inside.
class zvNPCLightController : public zvNPCLight, public zvIFlammable {
  ZV_TYPE(zvNPCLightController, zvNPCLight);

 public:
  zvNPCLightController();
  ~zvNPCLightController() override;

  Ref<AnimationMachine> animationController;          ///< Moving, upper-body poses and zombies.
  Ref<AnimationMachine> standingAnimationController;  ///< Standing idle.
  int npcId = 0;                                      ///< Its id in its territory.
  bool _isMoving = false;
  bool isRagdoll = false;     ///< Its body is handed to a ragdoll.
  float runSpeed = 0;         ///< Metres a second over "Forward"'s walk.
  float turnSpeed = 0;        ///< Turn rate, -1..1 (degrees a second once scaled by the step).
  float desiredSpeed = 0;     ///< Metres a second, eased toward the type's speed.
  float groundHeight = 0.1f;  ///< Metres.
  bool onGround = false;
  float fallHeight = 1;     ///< Metres.
  float fallDist = 0;       ///< Metres.
  float checkInterval = 3;  ///< Seconds between decisions while it has a target.
  float lastCheck = 0;      ///< Game seconds.
  bool destroyed = false;
  Ref<SceneObject> parentTransform;  ///< Its own object, set at set-up.
  Ref<SceneObject> parentObject;     ///< Its root, destroyed with it.
  Ref<RigidBody> body;
  LayerMask layerMask{};       ///< What the ground probe finds.
  LayerMask standLayerMask{};  ///< What the stand-up probe finds.
  Vec3 lastForward{0, 0, 1};
  Ref<SceneObject> ragdollPrefab;  ///< Its type's ragdoll template.
  Vec3 platformVelocity{0};        ///< Metres a second: the ground's below it, smoothed.
  float forwardMlp = 1;
  float slopeDamper = 1;
  float slopeStartAngle = 50;  ///< Degrees.
  float slopeEndAngle = 85;    ///< Degrees.
  Vec3 groundNormal{0, 1, 0};
  Ref<zvNPCLightPathfinder> npcPathfinder;
  bool isPathFinding = false;
  bool _hasTarget = false;
  bool needsMeat = false;
  bool hasMeatTarget = false;
  Ref<SceneObject> meatTransform;
  float meatRange = 4;            ///< Metres.
  float personTrackDistance = 7;  ///< Metres: within it another NPC is headed for straight.
  float personSeekDistance = 15;  ///< Metres: within it NPCs are sought by path, and criminals or jokers noticed.
  Ref<zvFrogPlayer> trackFrog;    ///< Followed or fled.
  bool hasWaypointTarget = false;
  Ref<SceneObject> wayPointTarget;
  bool isShot = false;
  float lastShotTime = 0;  ///< Game seconds.
  Ref<CapsuleCollider> avatarCapsule;
  float capsuleHeight = 0;       ///< Metres, at set-up.
  Vec3 targetOffset{0};          ///< Metres.
  float minReachDist = 1.5f;     ///< Metres.
  bool useSimplePhysics = true;  ///< Kinematic and updated each frame: asleep, limp or out of range.
  bool playerInRange = false;
  float playerDetailRange = 50;  ///< Metres.
  Ref<zvCheckRenderState> checkMeshRender;
  Ref<zvNPCLightCustomizer> customizer;
  bool usingUpperBody = false;
  zvNPCFrogType NPCType = zvNPCFrogType::CASUAL;
  float safeTimeOut = 5;  ///< Seconds.
  bool isRunningAway = false;
  float fearStartTime = 0;
  float fearRadius = 0;
  Vec3 fearPosition{0};  ///< What it runs from.
  Ref<Animator> animator;
  float defaultUpperBodyIdle = 0;
  bool variablesSet = false;
  bool NPCActive = false;      ///< In its territory's active list.
  float standTime = 10;        ///< Seconds.
  float startedStandTime = 0;  ///< Game seconds.
  Ref<zvNPCTerritory> territory;
  float baseWaterLevel = 203;  ///< Metres: below it, it drowns.
  int standStyle = 0;          ///< The expression waiting for the animator; 0 for none.
  std::string standStyleFrom;  ///< The state the animator was heading for when it was last given a style.
  float lastStandStyle = 0;
  bool isDancing = false;
  bool lastFallen = false;
  bool fallen = false;
  float lastStandAnimTime = 0;  ///< Game seconds.
  float standAnimInterval = 0;  ///< Seconds.
  std::string currentZoneName = "null";
  bool isFreeRoaming = false;
  int zmb = 5;  ///< The zombie pose, 5..7.
  bool useAnimator = false;
  List<Ref<zvNPCAnimationComponent>> animComponents;
  bool checkMoonSafeZone = false;
  List<Ref<AudioClip>> coughfartClips;
  Ref<SceneObject> fartParticle;
  Ref<SceneObject> fartTransform;
  float lastForwardAnimator = 0;
  float lastTurn = 0;
  bool lastOnGround = true;
  float reviveTime = -100;      ///< Game seconds of its last stand-up.
  std::string queuedAccessory;  ///< Put on when it stands up.
  bool hasSlept = false;
  bool wasMoving = false;
  float wasDesiredSpeed = 0;
  bool animIsEvent = true;
  std::shared_ptr<zvFrogNPCAction> currentFrogAction;
  float danceTime = 0;  ///< Game seconds at which music last reached it.
  Ref<SceneObject> standingTransform;
  Ref<zvNPCLightController> npcTarget;
  bool hasCriminalTarget = false;
  bool trackingNPC = false;
  bool isFollowingPlayer = false;
  float followFrogTime = 0;
  bool isFleeingPlayer = false;
  float fleeFrogTime = 0;
  Vec3 movementTarget{0};
  float lastFollow = 0;
  Ref<zvDummyFrog> dummyFrog;  ///< Its ragdoll while it has one.
  bool hasSounds = false;
  Ref<zvFrogSoundPlayer> soundPlayer;
  float lastStep = 1;
  bool isPlayingFootStep = false;

  /// Moving only while its path follower has a valid path.
  bool isMoving() const;
  void isMoving(bool value) { _isMoving = value; }
  bool hasTarget() const { return _hasTarget; }
  void hasTarget(bool value) { _hasTarget = value; }

  // Set-up and membership.
  void BeginNPC(bool freeRoaming);
  void SetUpVariables();
  void SetStill();
  void SetMoving();
  void WakeFrog();
  void SleepFrog();
  void DestroyNPC();
  void SetProfile(zvNPCFrogType type) { NPCType = type; }
  zvNPCFrogType GetNPCType() const { return NPCType; }
  Ref<zvNPCLightCustomizer> GetCustomizer() const { return customizer; }
  bool IsRagdoll() const { return isRagdoll; }
  bool IsUsingSimplePhysics() const { return useSimplePhysics; }
  bool InSpace() const { return false; }
  /// Its ragdoll's root limb while it lies in one, else itself.
  Vec3 GetLocation();
  Ref<SceneObject> GetFTransform();

  // Run by its territory.
  void NPCUpdate();
  void NPCFixedUpdate();
  /// False when it lies in its ragdoll or has just fallen over: out of the active list.
  bool NPCLateUpdate();

  // Health.
  void SetHealth(int value) override;
  int GetHealth() override;
  void WipeHealth() { health = 0; }

  // Reactions.
  void NewEvent(const zvNPCEvent& event);
  void StartFrogAction(const std::shared_ptr<zvFrogNPCAction>& action);
  void InitCurrentFrogAction(const std::shared_ptr<zvFrogNPCAction>& action);
  void Collapse() override;
  void HitByFire() override { Collapse(); }
  bool IsBurning() override { return false; }
  void EndBurning() override { Collapse(); }
  void HitExplosion() { Collapse(); }
  void HitFan() { Collapse(); }
  void ShockWave();
  void WarningPreparationShot() { Collapse(); }
  void HitByBullet(const zvBulletMessage& message);
  void HitByNerf();
  /// The stand-up that its ragdoll asks for: true when there was a floor to stand on.
  bool ExitNPCRagdoll(const Ref<SceneObject>& rootLimb, const Vec3& headToTail);
  void EnterNPCRagdoll();
  void QueueAccessoryForStandUp(const std::string& accessoryId) { queuedAccessory = accessoryId; }
  void AttachQueuedAccessory();
  void ConvertType(zvNPCFrogType type) { ConvertType(type, -1); }
  /// A negative costume index draws one.
  void ConvertType(zvNPCFrogType type, int costumeIndex);

  // Targets and navigation.
  void Navigate();
  void HoldStill();
  void StopMovement();
  void ChaseNPC(const Ref<zvNPCLightController>& npc);
  bool ChaseCriminal();
  bool ChasePlovik();
  bool GetCriminalsInRange();
  bool GetJokeInRange();
  bool GetPlovikInRange();
  std::optional<zvFrogTrackElement> GetAnyFrogTarget();
  void FollowPlayer(const Ref<zvFrogPlayer>& frog);
  void FollowPlayer(const List<Ref<zvFrogPlayer>>* frogs);
  void FleePlayer(const Ref<zvFrogPlayer>& frog);
  void FleePlayer(const List<Ref<zvFrogPlayer>>* frogs);
  void ForceFollowPlayer(const Ref<zvFrogPlayer>& frog);
  void UpdateMovementTarget();
  void SetNewOffset();
  void CheckForMeat();

  // Movement.
  void UpdateMovement();
  /// The heading of a world direction in its own frame, degrees, positive to the right.
  float GetAngleFromForward(const Vec3& worldDirection) const;
  float GetSlopeDamper(const Vec3& velocity, const Vec3& normal) const;
  void MoveRot(const Ref<RigidBody>& rigidBody, const Vec3& displacement, const Quat& rotation);
  void Move(const Ref<RigidBody>& rigidBody, const Vec3& displacement);
  void Move(const Vec3& displacement, const Quat& rotation);
  void MoveCharacter(const Vec3& displacement, const Quat& rotation);
  void CheckPhysicsMode();

  // Animation.
  void UpdateAnimatorVariables();
  void UpdateAnimatorStates();
  void UpdateAnimationSettings();
  void GoZombie();
  void HoldSign();
  void PushAway();
  void Shout();
  void Slap();
  void PopNLock();
  void Panic();
  void RunAway();
  void StopRunningAway();
  void HoldPhone();
  void HoldCoffee();
  void DanceFrog();
  void StandingFrog();
  void TauntFrog();

  // Sounds and effects.
  void SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player);
  void handleFootSteps();
  void playFootStep();
  /// Called by name from the NPC's animations.
  void CoughFart();

 protected:
  void Started() override;
  void Destroyed() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  /// Seconds of the step that runs it: the physics step's in full physics, else the frame's.
  float StepSeconds() const;
  void SetLayerWeight(float weight);
  void SetAnimatorMachine(const Ref<AnimationMachine>& machine);
  /// The upper body's shared set-up for the poses.
  void UpperBodyPose(bool useMoving, bool upperBody, float layerWeight, std::optional<int> mode,
                     std::optional<float> idle, std::optional<float> defaultIdle);
  void SetPhysicsMode(bool simple);

  Random _chance;  ///< Its own, so that the townsfolk change nothing else that chance decides.
};

}  // namespace game
