/*
 * Describes the hook component, with no fields or operations listed.
 */
#include "game/body/pose/post_ik_update.h"

namespace game {

ZV_DESCRIBE(zvPostIKUpdate, "") {}

}  // namespace game
