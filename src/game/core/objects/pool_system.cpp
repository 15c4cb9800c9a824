/*
 * Registers a marker component that has no fields or methods of its own.
 */
#include "game/core/objects/pool_system.h"

namespace game {

ZV_DESCRIBE(zvPoolSystem, "zvSystem") {}

}  // namespace game
