/*
 * Registers a surface's friction, bounciness and combine rules as fields of an asset loaded from
 * "physics".
 */
#include "engine/physics/physics_material.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(PhysicsMaterial, "") {
  describe.LoadedFrom("physics");
  ZV_FIELDS_IN(kFactors, dynamicFriction, staticFriction);
  ZV_FIELDS_IN(kShares, bounciness);
  ZV_FIELDS(frictionCombine, bounceCombine);
}

}  // namespace engine
