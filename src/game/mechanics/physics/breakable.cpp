/*
 * Exposes the spawn template and an overridable break operation that does nothing here.
 */
#include "game/mechanics/physics/breakable.h"

namespace game {

ZV_DESCRIBE(zvBreakable, "zvPhysics") {
  ZV_FIELDS(spawnOnBreak);
  ZV_OPERATIONS(BreakObject);
}

}  // namespace game
