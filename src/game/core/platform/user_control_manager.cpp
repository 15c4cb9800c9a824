/*
 * Describes the manager's one field and the operation that sets it.
 */
#include "game/core/platform/user_control_manager.h"

namespace game {

ZV_DESCRIBE(zvUserControlManager, "zvUserControl") {
  ZV_FIELDS(maxLocalUsers);
  ZV_OPERATIONS(SetMaxLocalUsers);
}

}  // namespace game
