#pragma once

#include "game/frog/player/frog_player.h"

namespace game {

namespace zvUtilitiesV2 {
class zvMoonSafeZone;
}
using zvUtilitiesV2::zvMoonSafeZone;

/// The one frog component on the root of an older frog: its life from activation to death and respawn.
class zvFrogData : public zvFrogPlayer {
  ZV_TYPE(zvFrogData, zvFrogPlayer);

 public:
  bool pixelFrog = false;
  float chaseSpeed = 1;  ///< Factor of an NPC frog's chase force.
  int frogId = 0;        ///< Given by the registry at activation.
  int deathLimit = 10;   ///< Hit power that kills the frog.
  bool awakenCalled = false;
  bool isWaiting = false;                                   ///< The automatic reset waits for the jump action.
  bool startIt = false;                                     ///< Activation is due at the end of this frame.
  std::optional<List<Ref<zvMoonSafeZone>>> spaceSafeZones;  ///< Found on first use.
  bool outOfAir = false;

  static Ref<zvFrogData> ScanUpwardForFrogData(const Ref<SceneObject>& transform);

  // The slots.

  void SetScopeFactor(float factor) override;
  bool IsVisible() override { return !isDoneFor && !isKilled; }
  Ref<zvPlayer> GetPlayer() override;
  void SetPlayer(const Ref<zvPlayer>& newPlayer) override;
  bool HasPlayer() override { return !isNPC && static_cast<bool>(player); }
  void SetSpawnPosition(const Ref<zvPlayerSpawnPosition>& position) override;
  void AwakenNPC() override;
  void KillFrog(bool immediate) override;
  void AttemptSuicide() override;
  Vec3 GetLocation() override;
  Ref<SceneObject> GetFollowCameraTransform() override;
  zvFrogMovementState GetMovementState() override;
  zvFrogHoldingState GetHoldState() override;
  zvFrogItemState GetItemState() override;
  zvPlacementStyle GetPlacementStyle() override;
  Ref<zvFrogPlacement> GetPlayerPlacement() override;
  void SetFrogMaterial(const Ref<Material>& material) override;
  void SetSoundTransformOverride(const Ref<SceneObject>& transform) override;
  void NoSoundTransformOverride() override { useSoundTransformOverride = false; }

  // Activation.

  void AwakenFrog();
  void ActivateFrog();
  /// Activates without the start placement or the player's camera and touch layer.
  void MagicActivateFrog();
  void StartFrog();
  /// A fresh FrogSystem and a fresh activation.
  void RespawnPlayer();
  void DeleteFrogData();

  // Death.

  void KillFrog() { KillFrog(false); }
  void ForceKill() { KillFrog(false); }
  void KillFrogExplode() { KillFrog(true); }
  void TakeHit(int killPower);
  void SetCompletelyDead();

  // Back to the start.

  void FixToStartPosition();
  void ResetFrog() { FixToStartPosition(); }
  void RespawnFrog();
  void RespawnToStart();
  void ResetToStart();
  void AwaitReset();
  void CheckFallToLow(const Ref<RigidBody>& body);
  /// Rescues a stuck frog in a ball, at most once in 3 s.
  void ForceBall();

  /// Gives the physics controller the delay before the frog may stand.
  void GoLimp(float standDelay);
  void GoLimp() { GoLimp(0.0f); }
  /// The flag is not used.
  void GoLimp(bool /*forceExit*/) { GoLimp(0.0f); }

  // Control by another frog, and other ways out.

  void ActivatePlayerControl(const Value& table);
  void DeactivatePlayerControl(const Value& table);
  /// Lets go of whoever rides in the frog's placements, and reverts the frog from player control if anyone did.
  bool ReleasePeople();
  void ThroughToilet();
  void EnterShark(const Ref<zvSharkController>& jaws);
  void EscapeShark();
  void SetIsDoneFor(bool doneFor) { isDoneFor = doneFor; }

  // Timed ends.

  void SetOnFire();
  void SetOnFire(const Ref<SceneObject>& flame);
  void EndBurning();
  bool IsBurning() const { return onFire; }
  /// Only the outfit "satan" survives fire.
  bool WillDieByFire();
  void Vaperize(float delay);
  void Vaperize();
  /// On the moon, outside every safe zone.
  bool InSpace();
  void OutOfAir();

  void SuspendCharacter();
  void CollectPeptide() {}
  void CheckForAudioListener() {}

 protected:
  void Created() override;
  void PhysicsStep() override;
  void Frame() override;
  void LateFrame() override;

 private:
  Routine AutoReset();
  Routine WaitToDestroy();
  Routine StartFireProecss(Ref<SceneObject> flame);
  Routine WaitToVaperize(float delay);
  Routine VaperizeProcess();
  Routine OutOfAirProcess();

  /// Without the start placement, the ammunition manager is looked for on the FrogSystem alone, and the player's
  /// camera and touch layer are left as they are.
  void Activate(bool inStartPlacement);
  void RegisterAndReset();
  /// Built from `loadSystem` when there is none.
  void FindFrogSystem();
  void BindPlayerParts(bool addAmmoManager);
  void RevertFromPlayerControl();
  void StartHold(const Ref<zvFrogPlacement>& placement);
  /// Out of a shark's mouth and out of any placement.
  void FreeForTheStart();
};

}  // namespace game
