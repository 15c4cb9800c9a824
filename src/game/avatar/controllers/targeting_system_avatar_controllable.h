#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

/// Finds what a player's avatar aims its carried tools at: the first thing along the camera's view, past arm's length.
class zvTargetingSystemAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvTargetingSystemAvatarControllable, zvAvatarControllable);

 public:
  Vec3 targetposition{0};
  LayerMask targetLayers;       ///< What it can aim at.
  float maxClipDistance = 250;  ///< Metres; the aim when nothing is hit.
  float minClipDistance = 5;    ///< Metres; nearer hits are passed over.

  virtual Vec3 targetPosition() { return targetposition; }
  virtual void SetTargetPosition(const Vec3& position) { targetposition = position; }
  virtual Vec3 GetCurrentTargetPosition(const Ref<zvAvatar>& avatar);

  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override { SetTargetPositionForAvatar(avatar); }
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override { SetTargetPositionForAvatar(avatar); }
  /// Hands the ray and its aim to the avatar's prop manager.
  void SetTargetPositionForAvatar(const Ref<zvAvatar>& avatar);

 protected:
  void Initialize() override;
};

}  // namespace game
