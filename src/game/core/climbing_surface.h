#pragma once

#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;

/// The face of a ladder, which offers itself at the height of whoever looks at it. Its object needs a box collider.
class zvClimbingSurface : public zvInteractionFocus {
  ZV_TYPE(zvClimbingSurface, zvInteractionFocus);

 public:
  Event<Ref<zvAvatarControllerManager>> OnStartClimb;
  Ref<BoxCollider> physicalCollider;  ///< The solid ladder, which the climber must stay clear of.

  // Measured once, at first use: they do not follow the object.
  float minY = 0;
  float maxY = 0;
  Vec3 ladderOffset;

  Vec3 position() override;
  bool IsAvailable() override { return true; }
  void SelectObject(const Ref<zvAvatar>& avatar) override;
  void SetViewer(const Vec3& lookPosition, const Vec3& lookDirection) override;

  void SetLimits();
  float desiredHeight() { return position().y; }
  /// The point's height, kept within the ladder.
  float GetDesiredY(const Vec3& point);
  void ActivateSurface(const Ref<zvAvatarControllerManager>& climber);

 private:
  Vec3 _lastViewPosition;
  bool _limitsSet = false;
};

}  // namespace game
