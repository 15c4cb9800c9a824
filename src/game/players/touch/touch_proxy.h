#pragma once

#include "game/players/touch/touch_receiver.h"
#include "game/prelude.h"

namespace game {

class zvOSBase;

/// Passes touches on to an element of the phone.
class zvTouchProxy : public zvTouchReceiver {
  ZV_TYPE(zvTouchProxy, zvTouchReceiver);

 public:
  Ref<zvOSBase> proxyTarget;

  Ref<zvUICameraLayer> GetUILayer() override;
  /// A frozen element, whose collider is off, lets touches pass as it lets scene rays.
  bool IsValidTouch(const zvTouchInstance& touch) override;
  void OnTouchBegin(const zvTouchInstance& touch) override;
  void OnTouchHeld(const zvTouchInstance& touch) override;
  void OnTouchReleased(const zvTouchInstance& touch) override;
  void OnTouchOver(const zvTouchInstance& touch) override;
  void OnTouchEnded(const zvTouchInstance& touch) override;
};

}  // namespace game
