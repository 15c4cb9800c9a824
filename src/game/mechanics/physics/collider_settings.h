#pragma once

#include "game/prelude.h"

namespace engine {
class PhysicsMaterial;
}  // namespace engine

namespace game {

/// Gives one material to all the colliders at and below its object.
class zvColliderSettings : public Component {
  ZV_TYPE(zvColliderSettings, Component);

 public:
  Ref<PhysicsMaterial> pMat;

 protected:
  void Started() override;
};

/// Marks an object whose collisions are of interest.
class zvCollisionDebug : public Component {
  ZV_TYPE(zvCollisionDebug, Component);
};

/// Marks a head.
class zvHeadWatch : public Component {
  ZV_TYPE(zvHeadWatch, Component);
};

}  // namespace game
