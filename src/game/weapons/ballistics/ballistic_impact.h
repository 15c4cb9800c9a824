#pragma once

#include "game/prelude.h"

namespace game {

class zvIBallistics;
class zvObject;

/// One bullet's hit.
// TODO(weapons): the rest of the record (normal, velocities, force, radius, damage) and the projectiles that fill it.
struct zvBallisticImpact {
  Vec3 point;
  Ref<Component> receiverComponent;  ///< The receiver as a component, which keeps it safe to hold.
  zvIBallistics* receiver = nullptr;
  Ref<RigidBody> body;

  bool hasReceiver() const { return receiver != nullptr && static_cast<bool>(receiverComponent); }
  bool hasBody() const { return static_cast<bool>(body); }
};

/// What a bullet can hit and hurt.
class zvIBallistics {
 public:
  virtual ~zvIBallistics() = default;

  virtual void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) = 0;
  virtual std::string GetImpactName() = 0;
  virtual Ref<SceneObject> ballisticImpactParent() = 0;
  virtual Ref<zvObject> obj() = 0;
};

}  // namespace game
