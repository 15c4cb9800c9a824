#pragma once

#include "game/prelude.h"

namespace game {

class zvUICameraLayer;
struct zvTouchInstance;

/// The base of the phone's elements.
// TODO(phone): only declared.
class zvOSBase : public Component {
  ZV_TYPE(zvOSBase, Component);

 public:
  Ref<zvUICameraLayer> GetCameraLayer() { return nullptr; }

  virtual void ButtonComplete(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonBegin(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonHeld(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonOver(const zvTouchInstance& /*touch*/) {}
  virtual void ButtonEnded(const zvTouchInstance& /*touch*/) {}
};

}  // namespace game
