#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

class zvIBallistics;
class zvObject;
class zvProjectile;

/// One hit of a shot, copied into every handler.
struct zvBallisticImpact {
  std::string name;        ///< Chooses the effects: the receiver's, "building" or "default".
  Vec3 shot{0};            ///< Unit direction of the tested segment.
  Vec3 pos{0};             ///< Hit point.
  Vec3 normal{0};          ///< Of the surface hit.
  Vec3 impactVelocity{0};  ///< The shot's velocity times `normalDot`.
  Vec3 impactForce{0};     ///< For the body hit.
  ForceMode mode = ForceMode::Impulse;
  float normalDot = 1;  ///< 1 for a head-on hit.
  bool ricochet = false;
  bool endProjectile = false;
  Ref<Component> receiverComponent;  ///< The receiver as a component, which keeps it safe to hold.
  zvIBallistics* receiver = nullptr;
  Ref<RigidBody> body;
  Vec3 localImpactPosition{0};  ///< `pos` in the body's space.
  Ref<zvProjectile> projectile;
  float impactRadius = 0;  ///< Set by the impact effects.
  Ref<Collider> impactCollider;

  bool hasReceiver() const { return receiver != nullptr && static_cast<bool>(receiverComponent); }
  bool hasBody() const { return static_cast<bool>(body); }
  /// Sets or clears both halves of the receiver.
  void SetReceiver(const Ref<zvIBallistics>& target);
};

/// What a shot can hit and hurt.
class zvIBallistics {
 public:
  virtual ~zvIBallistics() = default;

  virtual void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) = 0;
  virtual std::string GetImpactName() = 0;
  /// What stands for the receiver when something sticks into it.
  virtual Ref<SceneObject> ballisticImpactParent() = 0;
  virtual Ref<zvObject> obj() = 0;
};

inline void zvBallisticImpact::SetReceiver(const Ref<zvIBallistics>& target) {
  receiverComponent = target.As<Component>();
  receiver = receiverComponent ? target.Get() : nullptr;
}

}  // namespace game
