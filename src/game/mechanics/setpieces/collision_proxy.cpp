/*
 * Describes the proxy's label and its three collision events to the type system.
 */
#include "game/mechanics/setpieces/collision_proxy.h"

#include "engine/physics/collision.h"

namespace game {

ZV_DESCRIBE(zvCollisionProxy, "zvPhysics") {
  ZV_FIELDS(id, OnCollisionProxyEnter, OnCollisionProxyExit, OnCollisionProxyStay);
}

}  // namespace game
