#pragma once

#include "game/prelude.h"

namespace game {

class zvSeatedAvatarController;

/// Shows an aircraft's instruments on the screen while someone sits in its seat.
class zvFlightCanvas : public Component {
  ZV_TYPE(zvFlightCanvas, Component);

 public:
  Ref<zvSeatedAvatarController> seat;
  Ref<SceneObject> display;  ///< Shown while the seat is occupied.

 protected:
  void Created() override;
  void LateFrame() override;
};

}  // namespace game
