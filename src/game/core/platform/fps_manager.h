#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Caps the frame rate when it is created, to spare a phone's battery.
class zvFPSManager : public zvDynamicSingleton<zvFPSManager> {
  ZV_TYPE(zvFPSManager, zvDynamicSingleton<zvFPSManager>);

 public:
  int defaultFPS = 30;

  static void SetDefaultSettings() { Instance()->ApplyCap(); }

 protected:
  void Created() override { ApplyCap(); }

 private:
  void ApplyCap() const;
};

}  // namespace game
