#include "game/avatar/controllers/portaloo_avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvPortalooAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvTeleportPadAvatarController, "zvIPACS") {}

}  // namespace game
