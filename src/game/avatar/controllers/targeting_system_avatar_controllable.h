#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

/// Finds what an avatar's carried tools aim at.
// TODO(controllables): only declared; the aim ray is still to come.
class zvTargetingSystemAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvTargetingSystemAvatarControllable, zvAvatarControllable);

 public:
  float maxClipDistance = 250;
  float minClipDistance = 5;

  virtual Vec3 targetPosition() { return _targetPosition; }
  virtual void SetTargetPosition(const Vec3& position) { _targetPosition = position; }
  virtual Vec3 GetCurrentTargetPosition(const Ref<zvAvatar>& /*avatar*/) { return targetPosition(); }

 private:
  Vec3 _targetPosition{0};
};

}  // namespace game
