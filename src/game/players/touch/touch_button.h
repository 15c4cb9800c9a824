#pragma once

#include "game/players/touch/touch_control.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// An on-screen button. Any finger may press it, and it stays down until that finger is lifted, wherever that is.
class zvTouchButton : public zvTouchControl {
  ZV_TYPE(zvTouchButton, zvTouchControl);

 public:
  ButtonTarget target = ButtonTarget::Action1;
  bool useToggle = false;  ///< Each touch flips it instead.
  Ref<Sprite> idleSprite;
  Ref<Sprite> touchSprite;  ///< Without one, the idle sprite stays.
  Color idleColor;
  Color touchColor;
  Color lockedColor;
  Ref<Image> image;  ///< Unless given, the one on this object.

  bool buttonState = false;

  void SetIdle();
  void SetSelected() { Draw(touchSprite ? touchSprite : idleSprite, touchColor); }
  void SetLocked() { Draw(idleSprite, lockedColor); }
  /// Gives it another picture, idle and touched alike.
  void SetLeadSprite(const Ref<Sprite>& sprite);
  void PressButton();
  void ReleaseButton();

  void OnTouchBegin(const zvTouchInstance& touch) override;
  void OnTouchHeld(const zvTouchInstance& /*touch*/) override { _receivedInput = true; }
  void OnTouchReleased(const zvTouchInstance& touch) override;
  void OnTouchOver(const zvTouchInstance& touch) override;
  void OnTouchEnded(const zvTouchInstance& touch) override { OnTouchReleased(touch); }

  void ShowControl() override;
  void HideControl() override;
  void SubmitControlState() override { SubmitButtonState(target, buttonState); }
  void CommitControlState() override { CommitButton(target); }

 protected:
  void Created() override;
  void LateFrame() override;

 private:
  void Draw(const Ref<Sprite>& sprite, Color color);

  bool _receivedInput = false;
};

}  // namespace game
