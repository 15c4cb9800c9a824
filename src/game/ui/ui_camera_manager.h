#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/ui/ui_camera.h"

namespace game {

class zvPlayer;

/// Hands out the interface cameras.
// TODO(ui): only declared.
class zvUICameraManager : public zvDynamicSingleton<zvUICameraManager> {
  ZV_TYPE(zvUICameraManager, zvDynamicSingleton<zvUICameraManager>);

 public:
  static Ref<zvUICamera> SystemUICamera() { return Instance()->GetOrAdd<zvUICamera>(); }
  static Ref<zvUICamera> PlayerUICamera(const Ref<zvPlayer>& /*player*/) { return nullptr; }
  static void OpenSystemScreen(std::string_view /*layerId*/) {}
  static void OpenDefaultNoPlayerScreen() {}
};

}  // namespace game
