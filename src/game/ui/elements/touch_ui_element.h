#pragma once

#include "game/players/touch/touch_receiver.h"
#include "game/prelude.h"

namespace game {

/// Turns the touches on a piece of the interface into events.
class zvTouchUIElement : public zvTouchReceiver {
  ZV_TYPE(zvTouchUIElement, zvTouchReceiver);

 public:
  Event<> OnTouchElementBegin;
  Event<> OnTouchElementReleased;
  Event<> OnTouchElementOver;
  Event<> OnTouchElementEnded;
  Event<zvTouchInstance> OnTouchElementHeld;
  Event<zvTouchInstance> OnTouchElementBeginItem;

  void OnTouchBegin(const zvTouchInstance& touch) override;
  void OnTouchHeld(const zvTouchInstance& touch) override;
  void OnTouchReleased(const zvTouchInstance& touch) override;
  void OnTouchOver(const zvTouchInstance& touch) override;
  void OnTouchEnded(const zvTouchInstance& touch) override;
};

}  // namespace game
