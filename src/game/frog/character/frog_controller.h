#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogData;
class zvFrogPlacement;
class zvFrogSoundPlayer;
struct ExitStyle;
struct zvRagdollFrogInput;

/// The walking body of an older frog. Does nothing yet.
// TODO(older frogs): the body itself; only what the frog reads and tells it is declared.
class zvFrogControllerBase : public Component {
  ZV_TYPE(zvFrogControllerBase, Component);

 public:
  Ref<zvFrogData> frogData;
  Ref<zvFrogSoundPlayer> soundPlayer;
  bool IKOverride = false;  ///< The frog is locked into a placement.
  Ref<zvFrogPlacement> lockTarget;
  float goLimpTime = 0;    ///< Seconds.
  float standUpDelay = 0;  ///< Seconds after `goLimpTime` before the frog may stand.
  float strafeSpeed = 1;   ///< Factor of the strafing speed; written by the controls.

  /// `lockTarget` while locked.
  Ref<zvFrogPlacement> GetCurrentPlacement() const { return IKOverride ? lockTarget : nullptr; }
  /// The body's velocity, zero without a body.
  Vec3 GetPhysicalVelocity() const;
  Ref<zvFrogSoundPlayer> GetSoundPlayer() const { return soundPlayer; }
  /// Looked up above it on first use.
  Ref<zvFrogData> GetFrogData();
  void SetStandDelay(float seconds);

  void Init() { LogNotBuilt("zvFrogControllerBase.Init"); }
  void SetAsPlayer() { LogNotBuilt("zvFrogControllerBase.SetAsPlayer"); }
  void SetAsNPC() { LogNotBuilt("zvFrogControllerBase.SetAsNPC"); }
  void FaceForward(const Vec3& /*direction*/) { LogNotBuilt("zvFrogControllerBase.FaceForward"); }
  void KillFrog() { LogNotBuilt("zvFrogControllerBase.KillFrog"); }
  void LockFrogToTarget(const Ref<zvFrogPlacement>& /*placement*/) {
    LogNotBuilt("zvFrogControllerBase.LockFrogToTarget");
  }
  void ReleaseHold(const ExitStyle& /*style*/) { LogNotBuilt("zvFrogControllerBase.ReleaseHold"); }
  void ConvertEnergyToRagdoll(bool /*restrict*/) { LogNotBuilt("zvFrogControllerBase.ConvertEnergyToRagdoll"); }
};

/// The older frog's body with its state of each step. Does nothing yet.
// TODO(older frogs): the state update.
class zvCharacterRagdollFrog : public zvFrogControllerBase {
  ZV_TYPE(zvCharacterRagdollFrog, zvFrogControllerBase);

 public:
  /// The record of this step, kept from the controls.
  const zvRagdollFrogInput* inputState = nullptr;

  void UpdateState(const zvRagdollFrogInput& input) {
    inputState = &input;
    LogNotBuilt("zvCharacterRagdollFrog.UpdateState");
  }
  void UpdateNPC() { LogNotBuilt("zvCharacterRagdollFrog.UpdateNPC"); }
};

}  // namespace game
