#pragma once

#include "game/avatar/controllers/avatar_controller.h"

namespace game {

class zvAvatar;

/// Shuts an avatar in a toilet cubicle and lets it out again.
// TODO(portaloos): only the pre-exit event that spawn points listen to is declared.
class zvPortalooAvatarController : public zvAvatarController {
  ZV_TYPE(zvPortalooAvatarController, zvAvatarController);

 public:
  Event<Ref<zvAvatar>> OnPreExitPortaloo;
};

/// Carries an avatar away from a teleport pad and sets it down again.
// TODO(teleporters): only the pre-exit event that spawn points listen to is declared.
class zvTeleportPadAvatarController : public zvAvatarController {
  ZV_TYPE(zvTeleportPadAvatarController, zvAvatarController);

 public:
  Event<Ref<zvAvatar>> OnPreExitTeleport;
};

}  // namespace game
