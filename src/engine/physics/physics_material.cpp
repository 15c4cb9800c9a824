#include "engine/physics/physics_material.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(PhysicsMaterial, "") {
  describe.LoadedFrom("physics");
  ZV_FIELDS(dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine);
}

}  // namespace engine
