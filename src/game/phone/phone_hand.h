#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The phone held in a frog's hand while its phone is in use. Does nothing yet.
// TODO(phone): the phone object and its player materials.
class zvvPhoneHand : public Component {
  ZV_TYPE(zvvPhoneHand, Component);

 public:
  void HoldPhone() { LogNotBuilt("zvvPhoneHand.HoldPhone"); }
  void HidePhone() { LogNotBuilt("zvvPhoneHand.HidePhone"); }
  void SetPlayerNum(int /*number*/) { LogNotBuilt("zvvPhoneHand.SetPlayerNum"); }
};

}  // namespace game
