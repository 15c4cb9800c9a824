#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvPopupAlertRenderer;

/// One kind of popup card.
struct zvPopupAlertTemplate {
  ZV_STRUCT(zvPopupAlertTemplate);

  std::string id;
  Ref<zvPopupAlertRenderer> pRenderer;
  bool animate = false;
  bool requireInput = false;
};

/// Stacks popup cards, and hides itself when the last has gone.
class zvUIPopupAlertLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIPopupAlertLayer, zvUICameraLayer);

 public:
  List<zvPopupAlertTemplate> popupAlerts;
  Ref<Rectangle> parentRect;

  List<Ref<zvPopupAlertRenderer>> activeRenderers;  ///< Newest first.

  bool allowSound() const override { return _useDefaultSound; }
  bool requireInput() const override;
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;

 protected:
  void UpdateInteraction() override;
  void UpdateDisplay() override;

 private:
  void AddCard(const zvPopupAlertTemplate& kind, const zvUIPopupAlertLayerData& alert);

  bool _useDefaultSound = true;
};

}  // namespace game
