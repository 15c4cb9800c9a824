#pragma once

#include "game/prelude.h"

namespace game {

/// The phone held in a frog's hand while its phone is in use, in its player's colour.
class zvvPhoneHand : public Component {
  ZV_TYPE(zvvPhoneHand, Component);

 public:
  Ref<SceneObject> vPhone;              ///< The phone's model.
  List<Ref<Material>> playerMaterials;  ///< One a player, the first for player 1.
  Ref<Renderer> myRenderer;             ///< Of the phone's model.

  void HoldPhone();
  void HidePhone();
  /// From 1.
  void SetPlayerNum(int number);

 protected:
  void Started() override;
};

}  // namespace game
