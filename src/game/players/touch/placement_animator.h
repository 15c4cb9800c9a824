#pragma once

#include "game/prelude.h"

namespace game {

/// Slides an object, such as the phone, between a hidden placement and the shown one for the screen's shape.
class zvPlacementAnimator : public Component {
  ZV_TYPE(zvPlacementAnimator, Component);

 public:
  Ref<SceneObject> defaultTransform;
  Ref<SceneObject> portaitTransform;
  Ref<SceneObject> hiddenTransform;
  Ref<SceneObject> animTransform;  ///< What is moved; unless given, this object.
  Curve anim = Curve::Linear(0, 0, 1, 1);
  float animTime = 0.8f;  ///< Seconds.

  bool inTransition = false;
  bool inUse = false;  ///< It is shown, or on its way there.

  /// The shown placement.
  Ref<SceneObject> GetStartTransform() const;
  void Show();
  void Hide(bool immediate);
  /// `amount` goes through the curve, which may overshoot in position but not in rotation.
  void BlendTo(const Ref<SceneObject>& target, const Ref<SceneObject>& from, float amount);

 protected:
  void Frame() override;

 private:
  void StartSlide(bool shown);
  void Slide();
  Ref<SceneObject> Mover() const { return animTransform ? animTransform : Owner(); }

  float _startTime = 0;
};

}  // namespace game
