#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Records how many people may play on this device.
class zvUserControlManager : public zvDynamicSingleton<zvUserControlManager> {
  ZV_TYPE(zvUserControlManager, zvDynamicSingleton<zvUserControlManager>);

 public:
  int maxLocalUsers = 1;

  static std::string ObjectName() { return "zvUserControlManager"; }

  void SetMaxLocalUsers(int count) { maxLocalUsers = count; }
};

}  // namespace game
