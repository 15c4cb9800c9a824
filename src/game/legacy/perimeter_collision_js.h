#pragma once

#include "game/environment/effects/perimeter.h"

namespace game {

/// A laser fence's wall that sparks where it is hit.
class zvPerimeterCollisionJS : public zvPerimeterCollision {
  ZV_TYPE(zvPerimeterCollisionJS, zvPerimeterCollision);

 public:
  Ref<SceneObject> impactParticle;  ///< Made at the first point of contact.
  Ref<AudioClip> impactSound;       ///< Not played.

 protected:
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
