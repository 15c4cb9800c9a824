#pragma once

#include <optional>

#include "game/players/touch/touch_control.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace game {

/// What the two on-screen sticks share: a circle where the finger came down, and a knob that follows it.
class zvTouchAnalogButton : public zvTouchControl {
  ZV_TYPE(zvTouchAnalogButton, zvTouchControl);

 public:
  static constexpr float kKnobRange = 75;  ///< Canvas units.

  Ref<Sprite> knobIdleSprite;
  Ref<Sprite> knobTouchSprite;
  Ref<Sprite> circleIdleSprite;
  Ref<Sprite> circleTouchSprite;
  Color idleColor;
  Color touchColor;
  Color lockedColor;
  Ref<Image> circleImage;
  Ref<Image> knobImage;
  AnalogTarget analogTarget = AnalogTarget::LeftStick;
  float lowerDeadZone = 0.1f;
  float upperDeadZone = 0.9f;
  Curve inputCurve = Curve::Linear(0, 0, 1, 1);  ///< Applied to each axis.

  bool buttonState = false;
  Vec2 stickValue{0};

  void SetIdle();
  void SetSelected() { Draw(knobTouchSprite, circleTouchSprite, touchColor); }
  void SetLocked() { Draw(knobIdleSprite, circleIdleSprite, lockedColor); }
  void ResetTouchCenter() { stickValue = Vec2(0); }

  void OnTouchBegin(const zvTouchInstance& touch) override;
  void OnTouchHeld(const zvTouchInstance& touch) override;
  void OnTouchReleased(const zvTouchInstance& /*touch*/) override { LetGo(); }
  void OnTouchEnded(const zvTouchInstance& /*touch*/) override { LetGo(); }

  void SubmitControlState() override { SubmitAnalogValue(analogTarget, stickValue, lowerDeadZone, upperDeadZone); }
  void CommitControlState() override { CommitAnalog(analogTarget); }

 protected:
  void Started() override;
  void LateFrame() override;

  /// The point of the world that stands for the finger.
  virtual Vec3 FingerPoint(const zvTouchInstance& touch) const = 0;
  virtual Vec3 CenterPoint(const zvTouchInstance& touch) const { return FingerPoint(touch); }
  /// Whether x is measured from the right edge.
  virtual bool IsMirrored() const { return false; }
  /// From canvas units to the images' own positions.
  virtual Vec2 Displacement() const { return Vec2(0); }
  /// Zero without a layer.
  Vec2 CanvasSize() const;

 private:
  std::optional<Vec2> ConvertWorld(const zvTouchInstance& touch, const Vec3& point) const;
  void SetTouchCenter(const zvTouchInstance& touch);
  void UpdateTouchCenter(const zvTouchInstance& touch);
  void Place(const Ref<Image>& image, Vec2 canvasPoint) const;
  void Draw(const Ref<Sprite>& knob, const Ref<Sprite>& circle, Color color);
  void LetGo();

  Vec2 _fixedLoc{0};      ///< The centre, in canvas units.
  Vec2 _restPosition{0};  ///< Where the images wait for a finger.
  bool _receivedInput = false;
};

/// The thumb stick, which can be taken hold of anywhere in a quarter of the screen.
class zvTouchStickButton : public zvTouchAnalogButton {
  ZV_TYPE(zvTouchStickButton, zvTouchAnalogButton);

 public:
  bool fixedCenter = false;  ///< The centre is at `fixedTarget`, not where the finger came down.
  Ref<SceneObject> fixedTarget;
  Ref<Rectangle> parentRect;
  bool rightAligned = false;

  void OnTouchBegin(const zvTouchInstance& touch) override;

 protected:
  void Started() override;
  void LateFrame() override;

  Vec3 FingerPoint(const zvTouchInstance& touch) const override { return touch.depthPosition; }
  Vec3 CenterPoint(const zvTouchInstance& touch) const override;
  bool IsMirrored() const override { return rightAligned; }
  Vec2 Displacement() const override;

 private:
  Ref<Rectangle> _myRect;
};

/// A stick that follows the point at which the finger last hit a receiver.
class zvTouchDeltaButton : public zvTouchAnalogButton {
  ZV_TYPE(zvTouchDeltaButton, zvTouchAnalogButton);

 public:
  void OnTouchOver(const zvTouchInstance& /*touch*/) override { buttonState = true; }

 protected:
  Vec3 FingerPoint(const zvTouchInstance& touch) const override { return touch.point; }
};

}  // namespace game
