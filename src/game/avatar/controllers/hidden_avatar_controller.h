#pragma once

#include "game/avatar/controllers/avatar_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// The after-life: the avatar is stripped and unseen, until its player leaves it or it respawns.
class zvHiddenAvatarController : public zvAvatarController {
  ZV_TYPE(zvHiddenAvatarController, zvAvatarController);

 public:
  bool isHidden() override { return true; }
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;

 private:
  zvLazyStopWatch _hideTime;
};

}  // namespace game
