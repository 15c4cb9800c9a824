#pragma once

#include "game/prelude.h"

namespace game {

/// What a character is looking at.
ZV_ENUM(zvLookFocusStyle, NONE, CAMERA, AIM, POI, MOVEMENT);

/// How far each part of the body turns to look, and when a camera is worth looking at.
struct zvLookAtFocusSettings {
  ZV_STRUCT(zvLookAtFocusSettings);
  float headWeight = 0.8f;
  float bodyWeight = 0.6f;
  float eyeWeight = 0.75f;
  // Cosines of the angle from the head's forward axis. A camera between the two is ignored.
  float forwardDot = -0.2f;
  float behindDot = -0.2f;
};

/// Moves its own object to the point that a character turns to look at.
class zvLookAtFocus : public Component {
  ZV_TYPE(zvLookAtFocus, Component);

 public:
  Ref<SceneObject> headTransform;
  zvLookFocusStyle focusStyle = zvLookFocusStyle::NONE;
  Vec3 targetFocus{0};

  // The candidates, one for each style, which the controller keeps up to date.
  Vec3 defaultFocus{0};
  Vec3 cameraFocus{0};
  Vec3 aimFocus{0};
  Vec3 poiFocus{0};
  Vec3 movementFocus{0};

  /// Takes that style, or NONE if its point will not do, and moves one frame's way towards the point.
  void ProcessLookAt(zvLookFocusStyle style, const zvLookAtFocusSettings& settings);
  /// Whether the point of the current style may be looked at.
  bool IsFocusValid(const zvLookAtFocusSettings& settings) const;
  Vec3 GetFocus() const;
  Vec3 GetCurrentFocus() const { return defaultFocus; }
  Vec3 position() const { return Owner()->Position(); }
  Vec3 headForward() const { return Head()->Forward(); }
  Vec3 headUp() const { return Head()->Up(); }
  Vec3 headRight() const { return Head()->Right(); }
  Vec3 headPosition() const { return Head()->Position(); }

  float lookForwardDot() const { return _lookForwardDot; }
  float lookBehindDot() const { return _lookBehindDot; }
  void SetLookForwardDot(float dot) { _lookForwardDot = std::min(dot, 1.f); }
  void SetLookBehindDot(float dot) { _lookBehindDot = std::max(dot, -1.f); }

 private:
  /// Without a head, the object above stands in.
  Ref<SceneObject> Head() const;
  float Facing(const Vec3& point) const { return Dot(headForward(), Normalized(point - headPosition())); }

  float _lookForwardDot = 0.2f;
  float _lookBehindDot = -0.2f;
};

}  // namespace game
