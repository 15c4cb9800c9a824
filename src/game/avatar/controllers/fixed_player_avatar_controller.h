#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// Holds a player's avatar still at its place, and lets it go as soon as the player moves, jumps or stands, or it is
/// hit.
class zvFixedPlayerAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvFixedPlayerAvatarController, zvSeatedAvatarController);

 public:
  float minimumExitTime = 0.2f;  ///< Seconds after the hand-over before moving or a bump lets go.
  bool deactivateCollisionOnStart = false;
  zvLazyStopWatch activeTime;  ///< Since the latest hand-over.

  /// The body on its own object, looked up when first needed.
  Ref<RigidBody> body();

  bool autoUpdateFullbodyIK() override { return true; }
  void Init() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  /// Never blends in from the asker's side, whatever is asked.
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;

 private:
  bool HeldLongEnough() { return activeTime->Seconds() > minimumExitTime; }

  Ref<RigidBody> _body;
};

}  // namespace game
