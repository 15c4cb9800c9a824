#pragma once

#include "game/prelude.h"

namespace game {

/// Which alert a collectable raises.
struct zvNotificationAlertTemplate {
  ZV_STRUCT(zvNotificationAlertTemplate);

  std::string alertMessage = "launchcodes";
  std::string alertUILayer = "phonealert";
  bool timed = false;
  float duration = 7;
};

}  // namespace game
