#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvUICamera;

/// Shows an interface layer to the player whose avatar holds the prop in a hand.
class zvUIPropController : public zvPropController {
  ZV_TYPE(zvUIPropController, zvPropController);

 public:
  static constexpr std::string_view kNoLayer = "none";

  std::string uiLayer{kNoLayer};  ///< The layer's id; "none" opens nothing.
  Ref<zvUICamera> currentUICamera;

  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  virtual void DisplayUI(const Ref<zvPlayer>& player);
  virtual void RemoveUI();
};

}  // namespace game
