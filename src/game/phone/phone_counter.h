#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;

/// A shop's counter: the phone of the player whose avatar comes to it opens on the counter's application.
class zvPhoneCounter : public Component {
  ZV_TYPE(zvPhoneCounter, Component);

 public:
  std::string application = "vozarozastore";

  void OpenFor(const Ref<zvAvatarControllerManager>& manager);
};

}  // namespace game
