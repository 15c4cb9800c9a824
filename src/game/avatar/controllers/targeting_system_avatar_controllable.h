#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

/// Finds what an avatar's carried tools aim at: the nearest thing on the player's view ray.
class zvTargetingSystemAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvTargetingSystemAvatarControllable, zvAvatarControllable);

 public:
  LayerMask targetLayers;
  float maxClipDistance = 250;
  float minClipDistance = 5;  ///< Nearer hits, such as the avatar itself, are looked past.

  virtual Vec3 targetPosition() { return _targetPosition; }
  virtual void SetTargetPosition(const Vec3& position) { _targetPosition = position; }
  virtual Vec3 GetCurrentTargetPosition(const Ref<zvAvatar>& avatar);
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override { SetTargetPositionForAvatar(avatar); }
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override { SetTargetPositionForAvatar(avatar); }
  void SetTargetPositionForAvatar(const Ref<zvAvatar>& avatar);

 protected:
  void Initialize() override;

 private:
  Vec3 _targetPosition{0};
};

}  // namespace game
