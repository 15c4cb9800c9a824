#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

/// One shape of an avatar's capsule.
struct zvCapsuleDefinition {
  ZV_STRUCT(zvCapsuleDefinition);
  std::string definitionId;
  float height = 0;
  float radius = 0;
  Vec3 center{0};
};

/// Blends an avatar's capsule between its shapes for walking and for the air, keeping a marker at its bottom.
struct zvCapsuleScaler {
  ZV_STRUCT(zvCapsuleScaler);
  Ref<CapsuleCollider> capsule;
  zvCapsuleDefinition fullSize;
  zvCapsuleDefinition jumpSize;
  zvCapsuleDefinition standSize;
  zvCapsuleDefinition startSize;
  zvCapsuleDefinition targetSize;
  Ref<PhysicsMaterial> zeroFrictionMaterial;
  Ref<PhysicsMaterial> highFrictionMaterial;
  float startTime = 0;
  float blendDuration = 0.4f;  ///< Seconds.
  bool needBlending = false;
  Ref<SceneObject> baseLocation;  ///< Kept at the capsule's bottom.
  float castRadius = 0.2f;        ///< Of the ground cast that starts at `baseLocation`.
  std::string currentCapsuleDefinition;

  /// Starts a blend toward that shape, or takes it at once.
  void Define(const zvCapsuleDefinition& definition, bool immediate);
  /// Call each frame.
  void Update();
  virtual void SetPhysicMaterial(const Ref<PhysicsMaterial>& material);
  virtual ~zvCapsuleScaler() = default;

 private:
  void Apply(float passed);
};

/// Grows an avatar's capsule from one shape to another as something runs its course.
struct zvCapsuleExpander {
  ZV_STRUCT(zvCapsuleExpander);
  Ref<CapsuleCollider> capsule;
  zvCapsuleDefinition startSize;
  zvCapsuleDefinition targetSize;
  Ref<PhysicsMaterial> zeroFrictionMaterial;
  Ref<PhysicsMaterial> highFrictionMaterial;
  float startTime = 0;
  float blendDuration = 0.4f;
  bool needBlending = false;
  Ref<SceneObject> baseLocation;
  float castRadius = 0.2f;
  std::string currentCapsuleDefinition;

  /// `passed` runs from 0 at the start shape to 1 at the target.
  void Set(float passed);
};

}  // namespace game
