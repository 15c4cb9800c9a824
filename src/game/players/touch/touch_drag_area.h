#pragma once

#include "game/players/touch/touch_control.h"
#include "game/prelude.h"

namespace game {

/// Turns a finger that came down on no control into a smoothed push of a stick, and a short, still one into a tap.
class zvTouchDragArea : public zvTouchControl {
  ZV_TYPE(zvTouchDragArea, zvTouchControl);

 public:
  Rect activeArea{0, 0, 1, 1};  ///< Where a drag may begin, in fractions of the view.
  List<Rect> activeAreas;       ///< Replaces `activeArea`, unless it is empty.
  AnalogTarget target = AnalogTarget::LeftStick;
  float scale = 1;
  ButtonTarget tapTarget = ButtonTarget::None;
  float maxTapDuration = 0.5f;  ///< Real seconds.
  float maxTapMovement = 1;     ///< Per cent of the view.
  float lerp = 0.7f;            ///< How far the value moves towards the finger's in a 60th of a second.
  float fade = 0.99f;           ///< What is left of it after a 60th of a second.

  bool InActiveAreas(Vec2 viewportPoint) const;

  void SetUILayer(const Ref<zvUICameraLayer>& layer) override;
  void OnTouchBegin(const zvTouchInstance& touch) override;
  void OnTouchHeld(const zvTouchInstance& touch) override;
  void OnTouchReleased(const zvTouchInstance& touch) override { _thisPosition = ToViewport(touch.position); }
  void OnTouchEnded(const zvTouchInstance& /*touch*/) override { Enddrag(); }

  void SubmitControlState() override;
  void CommitControlState() override;

 protected:
  void Frame() override { UpdateDragPositioning(); }

 private:
  void UpdateDragPositioning();
  void Enddrag();
  Vec2 ToViewport(Vec2 pixels) const;

  Ref<Camera> _targetInteractiveCamera;
  Vec2 _beganPosition{0};  ///< In the viewport, as is the next.
  Vec2 _thisPosition{0};
  Vec2 _currentDelta{0};  ///< Pixels in the last frame.
  Vec2 _inertialDelta{0};
  double _beganTime = 0;
  float _timeOfLastEvent = 0;
  bool _fireButtonTarget = false;
};

}  // namespace game
