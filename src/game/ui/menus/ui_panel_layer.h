#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvUIPanel;

/// A layer of pages, one of which is shown and gets the player's input.
class zvUIPanelLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIPanelLayer, zvUICameraLayer);

 public:
  List<Ref<zvUIPanel>> panels;    ///< In paging order.
  bool navigationEnabled = true;  ///< Whether the page actions turn the pages.
  int selected = -1;

  bool requireInput() const override { return true; }
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  // Both go back to the first page.
  void HideLayer() override;
  void DeactivateLayer() override;

  /// Builds the pages if they are not built yet, then shows and resets the first.
  virtual void InitPanels();
  /// A name that no panel has hides them all.
  virtual void SetSelectedPanelByName(std::string_view nameId);
  virtual void UpdatePanelSelection();
  virtual void ProcessInput(const Ref<zvPlayer>& player);
  /// Empty without panels.
  Ref<zvUIPanel> selectedPanel();
  void ClampSelected() { selected = Clamp(selected, 0, panels.Count() - 1); }

 protected:
  void Initialize() override;
  void UpdateInteraction() override;

 private:
  /// Held when it opened: the press that opened it is not also its first choice.
  bool HoldsOpeningPress() const;

  bool _awaitingRelease = false;
  void TurnTo(int page);
};

}  // namespace game
