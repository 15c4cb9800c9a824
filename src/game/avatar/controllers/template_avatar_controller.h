#pragma once

#include "game/avatar/controllers/avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// The least that a controller is asked to do.
struct zvTemplateInput {
  void Reset() { *this = {}; }

  Vec3 move{0};
  Vec3 stickMove{0};
  Vec3 look = kForward;
};

/// A controller that reacts to nothing, to start a new kind from. Four of the passes never reach its controllables.
class zvTemplateAvatarController : public zvAvatarController {
  ZV_TYPE(zvTemplateAvatarController, zvAvatarController);

 public:
  zvTemplateInput input;

  void ProcessInput(const Ref<zvPlayer>& /*player*/) override {}
  void ProcessBot(const Ref<zvBot>& /*bot*/) override {}
  void ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) override {}
  void ProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) override {}
};

}  // namespace game
