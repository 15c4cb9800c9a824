#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// What each tick of an automatic animation is told.
struct zvAutoAnimationData {
  ZV_STRUCT(zvAutoAnimationData);

  float time = 0;  ///< Seconds since the behaviour first ticked.
};

/// Ticks at a steady rate while it animates, telling whoever listens.
class zvAnimationBehaviour : public Component {
  ZV_TYPE(zvAnimationBehaviour, Component);

 public:
  using zvAutoAnimationDelegate = Event<const zvAutoAnimationData&>;

  zvAutoAnimationDelegate OnUpdateAnimation;
  zvAutoAnimationData animData;
  bool isAnimating = false;
  float fps = 20;
  float updateInterval = 0.03f;
  float initialUpdateInterval = 0.03f;

  /// Runs from its first reading, and is never restarted.
  zvStopWatch& animationTime() { return *_animationTime; }
  float factor() const { return _factor; }
  void SetFactor(float value) { _factor = Clamp01(value); }

  virtual void StartAnimation();
  virtual void Animate();
  virtual void UpdateAnimation();

 protected:
  void Frame() override {
    if (isAnimating) Animate();
  }

 private:
  zvLazyStopWatch _animationTime;
  float _factor = 1;
};

/// A ticking behaviour that may tick a little irregularly.
class zvAutoAnimation : public zvAnimationBehaviour {
  ZV_TYPE(zvAutoAnimation, zvAnimationBehaviour);

 public:
  bool useRandomUpdateInterval = false;
  float randomVariation = 0.5f;
  float randomEffect = 0;

  void StartAnimation() override;
};

/// A ticking behaviour that runs for a while, then says that it has finished.
class zvPunchAnimation : public zvAnimationBehaviour {
  ZV_TYPE(zvPunchAnimation, zvAnimationBehaviour);

 public:
  zvAutoAnimationDelegate OnCompleteAnimation;
  float duration = 1;  ///< Seconds.
  bool startOnEnable = false;
  bool startOnLoad = false;

  zvStopWatch& durationTime() { return *_durationTime; }
  float passed() { return duration > 0 ? durationTime().Seconds() / duration : 1; }
  void StartPunchAnimation();
  void EndPunchAnimation();
  void Animate() override;

 protected:
  void Enabled() override {
    if (startOnEnable) StartPunchAnimation();
  }
  void Started() override {
    if (startOnLoad) StartPunchAnimation();
  }

 private:
  void Complete();

  zvLazyStopWatch _durationTime;
};

/// The base of what acts on the ticks of the animation behaviour on its object.
class zvAutoAnimationComponent : public Component {
  ZV_TYPE(zvAutoAnimationComponent, Component);

 public:
  Ref<zvAnimationBehaviour> autoAnimation;
  bool listening = false;

  virtual void StartAnimation();
  virtual void EndAnimation();
  virtual void UpdateAnimation(const zvAutoAnimationData& /*data*/) {}

 protected:
  void Enabled() override {
    if (!listening) StartAnimation();
  }
  void Disabled() override {
    if (listening) EndAnimation();
  }
};

/// Listens and does nothing with the ticks.
class zvAutoAnimationTemplate : public zvAutoAnimationComponent {
  ZV_TYPE(zvAutoAnimationTemplate, zvAutoAnimationComponent);

 public:
  void StartAnimation() override { Base::StartAnimation(); }
  void EndAnimation() override { Base::EndAnimation(); }
};

ZV_ENUM(zvLocalYOYOAxis, X, Y, Z);
ZV_ENUM(zvLocalPunchAxis, X, Y, Z);
ZV_ENUM(zvSpinDirection, CLOCKWISE, ANTICLOCKWISE);

/// Bobs along one of its own axes between two distances.
class zvLocalAxisYoYo : public zvAutoAnimationComponent {
  ZV_TYPE(zvLocalAxisYoYo, zvAutoAnimationComponent);

 public:
  float minDistance = 1.5f;
  float maxDistance = 2.75f;
  float yoyopm = 6;  ///< Cycles per minute.
  zvLocalYOYOAxis axis = zvLocalYOYOAxis::Y;
  Ref<SceneObject> targetTransform;

  void UpdateAnimation(const zvAutoAnimationData& data) override;

 protected:
  void Started() override {
    if (!targetTransform) targetTransform = Owner();
  }
};

/// Wobbles its scale along an axis while a punch animation runs, and settles back exactly.
class zvPunchScale : public zvAutoAnimationComponent {
  ZV_TYPE(zvPunchScale, zvAutoAnimationComponent);

 public:
  float scaleFactor = 1.5f;
  zvLocalPunchAxis axis = zvLocalPunchAxis::Y;
  Ref<SceneObject> targetTransform;
  Vec3 homeScale{1};
  bool completeListen = false;

  void StartAnimation() override;
  void UpdateAnimation(const zvAutoAnimationData& data) override;
  void CompleteAnimation();

 protected:
  void Created() override;

 private:
  Ref<zvPunchAnimation> punchAnimation() const;
};

/// Turns about its own up.
class zvSpinner : public zvAutoAnimationComponent {
  ZV_TYPE(zvSpinner, zvAutoAnimationComponent);

 public:
  Ref<SceneObject> targetTransform;
  float startOffset = 0;  ///< Seconds.
  float rpm = 6;
  zvSpinDirection direction = zvSpinDirection::CLOCKWISE;
  float loopSeconds = 0;

  void StartAnimation() override;
  void UpdateAnimation(const zvAutoAnimationData& data) override;

 protected:
  float Angle(float time);
};

/// Turns about its own forward.
class zvSpinnerZ : public zvSpinner {
  ZV_TYPE(zvSpinnerZ, zvSpinner);

 public:
  void UpdateAnimation(const zvAutoAnimationData& data) override;
};

}  // namespace game
