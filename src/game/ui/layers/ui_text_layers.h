#pragma once

#include "engine/canvas/image.h"
#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

/// Shows a header, a message and a footer.
class zvUIGameMessageLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIGameMessageLayer, zvUICameraLayer);

 public:
  Ref<Text> messageText;
  Ref<Text> headerText;
  Ref<Text> footerText;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
};

/// Hides itself after the duration of its data, in real time.
class zvUITimedMessageLayer : public zvUICameraLayer {
  ZV_TYPE(zvUITimedMessageLayer, zvUICameraLayer);

 public:
  float messageDuration = 4;
  bool autoRemove = true;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;

 protected:
  void UpdateDisplay() override;

 private:
  zvLazyStopWatch _messageTime;
};

/// The loading screen, whose icon bobs along a bar.
class zvUILoadingLayer : public zvUICameraLayer {
  ZV_TYPE(zvUILoadingLayer, zvUICameraLayer);

 public:
  Ref<Text> loadingText;
  Ref<Rectangle> loadIconRectTransform;
  Ref<Rectangle> loadIconParentRectTransform;  ///< The bar.
  Ref<Rectangle> loadIconReflectionRectTransform;
  Ref<Image> barFill;  ///< Fills up behind the icon.

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void HideLayer() override;

 protected:
  void Frame() override;

 private:
  float _loadProgress = 0;     ///< Percent.
  float _displayProgress = 0;  ///< Eases after that.
  float _sinH = 0;             ///< The clock of the bobbing.
};

/// The title, count and clock of a challenge.
class zvUITimeLayer : public zvUICameraLayer {
  ZV_TYPE(zvUITimeLayer, zvUICameraLayer);

 public:
  Ref<Text> timeDisplayText;
  Ref<Text> unitsText;
  Ref<Text> titleText;
  Ref<Text> progressText;  ///< Stays as authored until there is something to count.

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;

 private:
  std::pair<int, int> _currentCount{0, 0};
};

}  // namespace game
