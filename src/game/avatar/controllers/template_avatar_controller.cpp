/*
 * Describes the template controller's type, which lists no fields.
 */
#include "game/avatar/controllers/template_avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvTemplateAvatarController, "zvIPACS") {}

}  // namespace game
