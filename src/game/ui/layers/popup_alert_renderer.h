#pragma once

#include "engine/canvas/image.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/ui/ui_layer_data.h"

namespace game {

/// One popup card, which bounces in, stays, and fades away. Its times are real seconds.
class zvPopupAlertRenderer : public Component {
  ZV_TYPE(zvPopupAlertRenderer, Component);

 public:
  Ref<Image> spriteImage;
  Ref<Text> message;
  Ref<Text> subMessage;
  Ref<AudioClip> playSound;
  bool isTimed = true;  ///< Otherwise it stays until it is dismissed.
  float animationTime = 0.7f;
  float displayTime = 5;
  float displaceHeight = 100;  ///< The room that it takes in the stack.
  bool animate = false;
  bool requireInput = false;

  bool alertComplete() const { return (isTimed && _animationCompleted) || _forceExit; }
  /// How far it pushes the older cards by now.
  float GetDisplace() const;

  /// `data` is never null.
  virtual void RenderAlert(const std::shared_ptr<zvUIPopupData>& data);
  virtual void UpdateDisplay(float displace);
  virtual void ProcessInput(const Ref<zvPlayer>& player);

 private:
  void Fade(float alpha);

  zvLazyStopWatch _alertTime;
  float _targetY = 0;
  bool _animationCompleted = false;
  bool _forceExit = false;
};

/// The card of a notification.
class zvNotificationPopupAlertRenderer : public zvPopupAlertRenderer {
  ZV_TYPE(zvNotificationPopupAlertRenderer, zvPopupAlertRenderer);

 public:
  Ref<Text> title;

  void RenderAlert(const std::shared_ptr<zvUIPopupData>& data) override;
};

/// The card of an award.
class zvAwardPopupRenderer : public zvPopupAlertRenderer {
  ZV_TYPE(zvAwardPopupRenderer, zvPopupAlertRenderer);

 public:
  Ref<Image> bgImage;
  Ref<Text> title;

  void RenderAlert(const std::shared_ptr<zvUIPopupData>& data) override;
};

/// The card of a counter's gain or loss.
class zvNADSPopupAlertRenderer : public zvPopupAlertRenderer {
  ZV_TYPE(zvNADSPopupAlertRenderer, zvPopupAlertRenderer);

 public:
  Ref<Text> amount;
  Color positive;
  Color negative;

  void RenderAlert(const std::shared_ptr<zvUIPopupData>& data) override;
};

}  // namespace game
