#pragma once

#include "game/mechanics/physics/body_helper.h"
#include "game/prelude.h"

namespace game {

/// A body that simple water physics can hold at the surface.
class zvFloatingBody : public zvBodyHelper {
  ZV_TYPE(zvFloatingBody, zvBodyHelper);

 public:
  Ref<SceneObject> floatingCenterOfMass;

  Vec3 position() override { return Base::position() + fOffset(); }

 protected:
  Vec3 fOffset() const;
};

}  // namespace game
