#pragma once

#include "game/frog/costume/frog_customizer.h"
#include "game/frog/player/frog_states.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvAccessoriesManager;
class zvAmmoManager;
class zvBalloonPack;
class zvCameraComponent;
class zvCameraGrip;
class zvCharacterAnimationFrog;
class zvCharacterInteraction;
class zvCharacterRagdollFrog;
class zvExoSkeleton;
class zvFireStarter;
class zvFlyPack;
class zvFollowCamera;
class zvFrogCustomizer;
class zvFrogData;
class zvFrogOverrideCameraRenderEffect;
class zvFrogPlacement;
class zvFrogSystem;
namespace zvUtilitiesV2 {
class zvFrogTrackingManager;
}  // namespace zvUtilitiesV2
using zvUtilitiesV2::zvFrogTrackingManager;
class zvJetPack;
class zvPhysicsZoneActivator;
class zvPlayer;
class zvPlayerSpawnPosition;
class zvSharkController;
class zvTerrainTrail;
class zvUIAmmoLayerData;
class zvUICamera;
class zvUITimeLayerData;
struct ExitStyle;
namespace zvCharacterV2 {
class zvRagdollController;
}
namespace zvInteraction {
class zvHolsterTarget;
}
using zvInteraction::zvHolsterTarget;

/// The root of an older frog, pig or tiny pig: its state, the caches of its parts, and what the rest of the game asks
/// of it.
class zvFrogPlayer : public Component {
  ZV_TYPE(zvFrogPlayer, Component);

 public:
  using zvRagdollController = zvCharacterV2::zvRagdollController;

  static constexpr std::string_view kFrogSystem = "frogs/FrogSystem";
  static constexpr std::string_view kPigSystem = "pigs/PigSystem";
  static constexpr std::string_view kTinyPigSystem = "pigs/PigSystemTiny";

  int _playerNum = 0;  ///< Used while the frog has no player.
  bool use2DControls = false;
  bool isNPC = false;
  bool usePathFinding = false;
  bool zombieEnabled = false;
  bool isCop = false;
  bool isMime = false;
  // What the switch between NPC and player control keeps.
  bool wasNPC = false;
  bool wasPathFinding = false;
  int wasPlayerNum = 1;
  Ref<zvFrogPlayer> parentFrog;  ///< The frog that controls this formerly NPC frog.
  bool useSimpleRagDoll = false;
  bool disableRide = false;
  float deathTime = 0;  ///< Engine seconds of the last death.
  Ref<SceneObject> threeDSounds;
  Ref<SceneObject> twoDSounds;
  Ref<zvPlayer> player;
  Ref<zvFrogSystem> frog;
  Ref<zvFrogCustomizer> frogCustomizer;
  Ref<zvFrogPlacement> startPlacement;
  Ref<zvFrogPlacement> veryFirstStartPlacement;
  FrogScales scales;
  float scaleJumpForce = 1;
  bool cameraEnabled = true;
  bool suspended = false;
  bool interactionEnabled = true;
  bool objectInteractionEnabled = true;
  float nullInteractionTime = 0;  ///< Seconds without input.
  float scanDistance = 10;        ///< Metres.
  float lastUnStick = 0;          ///< Engine seconds.
  bool waitForActivation = false;
  float frogScale = 1;
  std::string loadSystem = std::string(kFrogSystem);
  Ref<Material> frogMaterial;
  Ref<zvPlayerSpawnPosition> playerSpawnPosition;
  bool frogStarted = false;
  Vec3 frogLocation{0, 1, 0};
  bool hasOverrideEffect = false;
  Ref<zvFrogOverrideCameraRenderEffect> overrideEffect;
  Ref<zvFrogTrackingManager> trackingManager;
  bool onFire = false;
  Ref<zvFireStarter> fireStarter;
  Ref<zvHolsterTarget> holsterTarget;
  Ref<zvJetPack> jetPack;
  Ref<zvBalloonPack> balloonPack;
  Ref<zvFlyPack> flyPack;
  float lowestY = -1800;  ///< Metres; below it a frog is put back to its start.
  Ref<SceneObject> soundTransformOverride;
  bool useSoundTransformOverride = false;
  int killShots = 0;
  bool isKilled = false;
  Vec3 killedPosition;
  bool isDoneFor = false;
  bool completelyDead = false;
  float runSpeed = 0;
  bool isBuilding = false;
  float speedUpTime = 0;  ///< Engine seconds.
  bool useSpeedUp = false;
  float speedUpDuration = 5;  ///< Seconds.
  bool isInSharksMouth = false;
  bool allowRagdoll = true;
  bool hasfloorTrail = false;
  Ref<zvTerrainTrail> terrainTrail;
  Ref<zvPhysicsZoneActivator> activator;
  Ref<zvSharkController> shark;

  /// The player slot's identity while the frog has a player, else its own.
  int playerNum();
  void SetPlayerNum(int number);

  static Ref<zvFrogPlayer> ScanUpwardForFrogPlayer(const Ref<SceneObject>& transform);

  // The slots that the rest of the game calls.

  virtual Vec3 GetTrackingPosition() { return GetLocation(); }
  virtual Ref<zvRagdollController> GetIKController() { return ragdollController(); }
  virtual bool UseSolveRagdoll() { return true; }
  virtual void SetScopeFactor(float /*factor*/) {}
  virtual bool IsVisible() { return false; }
  virtual Ref<zvPlayer> GetPlayer();
  virtual void SetPlayer(const Ref<zvPlayer>& /*newPlayer*/) {}
  virtual bool HasPlayer() { return static_cast<bool>(GetPlayer()); }
  virtual void SetSpawnPosition(const Ref<zvPlayerSpawnPosition>& /*position*/) {}
  virtual void AwakenNPC() {}
  virtual void KillFrog(bool /*immediate*/) {}
  virtual void AttemptSuicide() {}
  virtual Vec3 GetLocation() { return frogLocation; }
  virtual Ref<SceneObject> GetFollowCameraTransform();
  virtual zvFrogMovementState GetMovementState() { return zvFrogMovementState::WALKING; }
  virtual zvFrogHoldingState GetHoldState() { return zvFrogHoldingState::NOTHING; }
  virtual zvFrogItemState GetItemState() { return zvFrogItemState::NOTHING; }
  virtual zvPlacementStyle GetPlacementStyle() { return zvPlacementStyle::SIT; }
  virtual Ref<zvFrogPlacement> GetPlayerPlacement() { return nullptr; }
  virtual void SetFrogMaterial(const Ref<Material>& /*material*/) {}
  virtual Ref<Material> GetFrogMaterial() { return frogMaterial; }
  virtual void SetSoundTransformOverride(const Ref<SceneObject>& /*transform*/) {}
  virtual void NoSoundTransformOverride() {}
  virtual bool PhoneIsOpen();
  virtual void OpenPhone();
  virtual void HidePhone();
  virtual void PlayExpression(int id) { PlayExpression(id, false); }
  virtual void PlayExpression(int id, bool replaceSaved);

  // The parts, found among the children while their cache is empty or on its way out.

  Ref<zvCharacterRagdollFrog> character();
  Ref<zvCharacterRagdollFrog> GetCharacter() { return character(); }
  void SetCharacter(const Ref<zvCharacterRagdollFrog>& part) { _character = part; }
  Ref<zvCharacterInteraction> characterInteraction();
  void SetCharacterInteraction(const Ref<zvCharacterInteraction>& part) { _characterInteraction = part; }
  Ref<zvCharacterAnimationFrog> characterAnimation();
  void SetCharacterAnimation(const Ref<zvCharacterAnimationFrog>& part) { _characterAnimation = part; }
  Ref<zvRagdollController> ragdollController();
  Ref<zvRagdollController> GetRagdoll() { return ragdollController(); }
  void SetRagdollController(const Ref<zvRagdollController>& part);
  Ref<zvFollowCamera> followCamera();
  Ref<zvFollowCamera> GetFollowCamera() { return followCamera(); }
  void SetFollowCamera(const Ref<zvFollowCamera>& part) { _followCamera = part; }
  Ref<zvExoSkeleton> exoSkeleton();
  Ref<zvExoSkeleton> GetExoSkeleton() { return exoSkeleton(); }
  void SetExoSkeleton(const Ref<zvExoSkeleton>& part) { _exoSkeleton = part; }
  /// Made on the FrogSystem's object when there is none; initialised with `playerNum` either way.
  Ref<zvAccessoriesManager> accessoriesManager();
  Ref<zvAccessoriesManager> GetAccessoriesManager() { return accessoriesManager(); }
  void SetAccessoriesManager(const Ref<zvAccessoriesManager>& part) { _accessoriesManager = part; }
  /// Made on the FrogSystem's object when there is none.
  Ref<zvAmmoManager> ammoManager();
  Ref<zvAmmoManager> GetAmmoManager() { return ammoManager(); }
  Ref<zvAmmoManager> GetChallengeManager() { return ammoManager(); }
  void SetAmmoManager(const Ref<zvAmmoManager>& part) { _ammoManager = part; }

  // State.

  /// From the moment a placement locks the frog until it lets it go.
  bool IsLocked();
  bool IsUsingCameraChannel() { return !waitForActivation && cameraEnabled; }
  bool HasBeenKilled() const { return isKilled; }
  bool GetIsDoneFor() const { return isDoneFor; }
  bool IsSubmerged();
  bool isFrog() const { return loadSystem == kFrogSystem; }
  bool IsNormalPig() const { return !isFrog() && loadSystem != kTinyPigSystem && !zombieEnabled; }
  bool IsZombiePig() const { return !isFrog() && zombieEnabled; }
  bool HasPeople();
  bool CanSenseObject();
  bool IsHoldingSomething();
  bool IsHoldingCookie() { return IsHoldingNamed("cookie_PRE"); }
  bool IsHoldingTV() { return IsHoldingNamed("tv_PRE"); }
  bool IsHoldingDangerousWeapon() { return false; }
  bool IsHoldingGrapple() { return false; }
  bool IsHasHat();
  bool CanUseAttack() { return true; }
  bool IsAttacking();
  float GetRunSpeed() const { return runSpeed; }
  void SetRunSpeed(float speed) { runSpeed = speed; }
  /// Ends a boost that has run its time.
  float GetSpeedAmplify();
  void SpeedUp(float seconds);
  Vec3 GetMovementVelocity();
  /// Where the frog is heard: the ragdoll while limp or mapped onto a placement, else the body.
  Vec3 GetSoundLocation();
  Ref<SceneObject> GetFTransform();
  float DistanceToPosition(const Vec3& position) { return Distance(GetLocation(), position); }
  /// Very far without a frog.
  float DistanceToFrog(const Ref<zvFrogData>& other);
  Ref<zvCameraComponent> GetCameraComponent();
  Ref<SceneObject> GetCameraLookAtTransform();
  Ref<zvFrogOverrideCameraRenderEffect> GetOverrideEffect() const {
    return hasOverrideEffect ? overrideEffect : nullptr;
  }

  // Commands.

  void ActivateControls() { interactionEnabled = true; }
  void DeactivateControls() { interactionEnabled = false; }
  void ActivateCamera() { cameraEnabled = true; }
  void DeactivateCamera() { cameraEnabled = false; }
  void DeactivatePlayer() { interactionEnabled = cameraEnabled = false; }
  void BeginOverrideEffect(const Ref<zvFrogOverrideCameraRenderEffect>& effect);
  /// Whichever effect it is given.
  void EndOverrideEffect(const Ref<zvFrogOverrideCameraRenderEffect>& /*effect*/) { hasOverrideEffect = false; }
  void SetGrip(const Ref<zvCameraGrip>& grip);
  void SetHolsterTarget(const Ref<zvHolsterTarget>& target) { holsterTarget = target; }
  bool CanHolsterItem();
  bool HolsterItem(const Ref<SceneObject>& item, int ammo, float lastShotTime, int gunId);
  void DropFrogs();
  void DropObjects();
  void DropAllObjects();
  void DropNonRelaxObjects();
  void DropWeapon();
  void ForceShoot();
  void ReleasePlayer();
  void LockFrogToTarget(const Ref<zvFrogPlacement>& placement) { LockFrogToTarget(placement, false); }
  void LockFrogToTarget(const Ref<zvFrogPlacement>& placement, bool immediate);
  void ReleaseHold(const ExitStyle& style);
  void CheckRenderMaterial();
  void UpdateMaterial();

  // Interface layers.

  void UpdateAmmoUI(std::shared_ptr<zvUIAmmoLayerData> data);
  void HideAmmoUI() { CloseUI("ammoIOS"); }
  void UpdateChallengeUI(std::shared_ptr<zvUITimeLayerData> data);
  void HideChallengeUI() { CloseUI("challenge"); }
  void CloseUI(std::string_view layerId);
  void RequestFrogUI();
  void WarnControllerDisconnected();
  void WarnNewControllerConnected();
  void NewPlayerMessage(std::string_view header, std::string_view message, bool timed, float duration);

  // Back packs and accessories.

  bool HasJetPack();
  bool HasBalloonPack();
  bool HasFlyPack();
  void RemoveJetPack();
  void RemoveBalloonPack();
  void RemoveFlyPack();
  void RemoveBackPacks();
  void AddJetPack();
  void AddBalloonPack();
  void AddFlyPack();
  bool HasSpaceHelmet();
  bool HasPilotHat();
  bool HasFaceMask();
  /// The ragdoll's pushes of each physics step.
  void UpdateJetPack();
  void UpdateFlyPack();
  void UpdateFlyPackPlayer(const Ref<zvPlayer>& controls);
  void BalloonPackAddBalloon();
  void BalloonPackRemoveBalloon();
  void RemoveAllBalloons();
  void RemoveAllTethers() {}

 protected:
  /// The first of `T` among the children while `cache` is empty or on its way out: a part destroyed in this frame
  /// still answers until the frame's end.
  template <class T>
  Ref<T> FindPart(Ref<T>& cache) {
    if (!cache || cache->IsDoomed()) cache = GetInChildren<T>();
    return cache;
  }
  template <class T>
  static bool IsLive(const Ref<T>& ref) {
    return ref && !ref->IsDoomed();
  }
  /// The frog's interface camera, for `player`; empty without one.
  Ref<zvUICamera> PlayerUICamera();
  bool IsHoldingNamed(std::string_view name);
  bool HasBackPack(std::string_view id);
  void RemoveBackPack(std::string_view id);
  void AddBackPack(std::string_view id);

 private:
  Ref<zvCharacterRagdollFrog> _character;
  Ref<zvCharacterInteraction> _characterInteraction;
  Ref<zvCharacterAnimationFrog> _characterAnimation;
  Ref<zvRagdollController> _ragdollController;
  Ref<zvFollowCamera> _followCamera;
  Ref<zvAccessoriesManager> _accessoriesManager;
  Ref<zvAmmoManager> _ammoManager;
  Ref<zvExoSkeleton> _exoSkeleton;
};

}  // namespace game
