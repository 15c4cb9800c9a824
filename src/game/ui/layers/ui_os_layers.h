#pragma once

#include "engine/canvas/canvas_group.h"
#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvOSSystem;
class zvPlacementAnimator;

/// A layer that carries a device's operating system: it starts it when shown and stops it when hidden.
class zvUIOSLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIOSLayer, zvUICameraLayer);

 public:
  bool inUse = false;  ///< The system has been started.
  Ref<zvOSSystem> OS;
  bool isPortrait = false;
  Ref<Rectangle> parentRectTransform;
  Ref<Rectangle> portraitRectTransform;
  Ref<Rectangle> landscapeRectTransform;
  bool forceUniversalPlayer = false;

  bool requireInput() const override { return true; }
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ShowLayer() override;
  void HideLayer() override;
  virtual void OpenUI();
  virtual void CloseUI();

 protected:
  void UpdateOrientation() override;
  void UpdateInteraction() override;
  void LateFrame() override;
};

/// The phone in a player's hand: its body, its sounds, and closing it with the Menu button.
class zvUIvPhoneLayer : public zvUIOSLayer {
  ZV_TYPE(zvUIvPhoneLayer, zvUIOSLayer);

 public:
  Ref<zvPlacementAnimator> placementAnimator;
  bool useAnimation = true;
  Ref<Renderer> phoneRenderer;
  Ref<AudioClip> pickUpAudio;
  Ref<AudioClip> hangUpAudio;
  Ref<CanvasGroup> canvasGroup;

  /// Whether the Menu button of this frame has already been spent on closing the phone.
  bool ClosedByMenuThisFrame() const { return _closedOnFrame == Clock::FrameCount(); }

  void ShowLayer() override;
  void HideLayer() override;
  void OpenPhone(bool wasShown);
  void ClosePhone(bool wasShown);

 protected:
  void UpdateInteraction() override;

 private:
  int _closedOnFrame = -1;
  int _openedOnFrame = -1;
};

}  // namespace game
