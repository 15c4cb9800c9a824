#pragma once

#include "game/mechanics/physics/rigidbody_settings_backup.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/projectile_components.h"

namespace engine {
class ConfigurableJoint;
}  // namespace engine

namespace game {

class zvPropItem;

/// Makes a projectile stick in what it hits: worn by a creature, a child of a body, or pinned to a surface. A hit at
/// a bad angle or too far from the tip drops it as a free body.
class zvFixingProjectileComponent : public zvPhysicalProjectileComponent {
  ZV_TYPE(zvFixingProjectileComponent, zvPhysicalProjectileComponent);

 public:
  static constexpr float kSurfaceDepth = 0.01f;  ///< Metres into a surface along its own forward axis.

  zvRigidbodySettingsBackup rigidbodyBackup;
  Ref<ConfigurableJoint> _cj;
  Ref<zvPropItem> prop;
  bool isAttached = false;
  float minPenetration = 0.1f;  ///< Metres.
  float maxPenetration = 0.4f;  ///< Metres.
  float minDot = 0.7f;
  Ref<SceneObject> fixPosition;     ///< The tip; its own object when unset.
  float maximumFixdistance = 0.3f;  ///< Metres between the hit point and the tip.
  bool stopPortablity = false;
  float maxImpactAngle = 45;  ///< Degrees between the tip's forward axis and the reversed normal.
  List<Ref<Collider>> colliders;

  void Initialize() override;
  void EndProjectile() override;
  virtual void RestoreBody();

  Ref<ConfigurableJoint> cj();
  void AttachImpact(const zvBallisticImpact& impact);
  bool IsValidFixing(const Vec3& position);
  bool IsValidNormal(float iDot) const { return iDot > minDot; }
  void SetFixing(const zvBallisticImpact& impact) { SetFixing(impact.pos, impact.shot, impact.normal); }
  void SetFixing(const Vec3& position, const Vec3& shot, const Vec3& normal);
  void AttachToBody(const Ref<RigidBody>& body, const Vec3& localImpactPosition, const zvBallisticImpact& impact);
  void AttachToSurface(const Vec3& position);
  void DeactivateRb();
  void PrepareRemoveParent();

 protected:
  void CollisionBegan(const Collision& /*collision*/) override {}

 private:
  void DestroyJoint();

  bool _hasBackup = false;
};

/// An arrow that sticks.
class zvArrowProjectileComponent : public zvFixingProjectileComponent {
  ZV_TYPE(zvArrowProjectileComponent, zvFixingProjectileComponent);

 public:
  void RestoreBody() override { zvFixingProjectileComponent::RestoreBody(); }
};

/// A spear that sticks.
class zvSpearProjectileComponent : public zvFixingProjectileComponent {
  ZV_TYPE(zvSpearProjectileComponent, zvFixingProjectileComponent);
};

}  // namespace game
