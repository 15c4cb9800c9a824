/*
 * Registers a component whose start hook detaches its object from the parent.
 */
#include "game/core/objects/de_parent.h"

namespace game {

ZV_DESCRIBE(zvDeParent, "zvSystem") {}

}  // namespace game
