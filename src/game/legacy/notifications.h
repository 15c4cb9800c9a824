#pragma once

#include "game/environment/effects/grinder.h"
#include "game/prelude.h"

namespace game {

/// A grinder that shows how much vermin has been brought in.
class zvRatNotification : public zvGrinder {
  ZV_TYPE(zvRatNotification, zvGrinder);

 public:
  int collected = 0;

  void ResolveDisplay();
  void AddVermin() override { ResolveDisplay(); }

 protected:
  void LateFrame() override;
};

/// Asks for the snowman outfit and its message.
class zvSnowNotification : public Component {
  ZV_TYPE(zvSnowNotification, Component);

 public:
  void NotifySnowman();
};

}  // namespace game
