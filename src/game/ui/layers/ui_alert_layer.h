#pragma once

#include "game/prelude.h"
#include "game/ui/layers/notification_alert_template.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvOSNotification;

/// Shows one alert in the phone's style.
class zvUIAlertLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIAlertLayer, zvUICameraLayer);

 public:
  bool canClose = false;  ///< Set for good by the first alert that is not timed.
  Ref<zvOSNotification> OSnotification;
  std::string messagesFolder = "vPhone/messages/";

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ShowLayer() override;
  void HideLayer() override;

 protected:
  void UpdateInteraction() override;
};

}  // namespace game
