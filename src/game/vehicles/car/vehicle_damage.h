#pragma once

#include "game/prelude.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class VehicleController;

/// Dents a car's meshes, collision meshes and loose panels where it is hit, and paints the damage into the meshes'
/// vertex colours: heavy in red, light in green. The body's material shows them as wear over its paint.
class VehicleDamage : public Component {
  ZV_TYPE(VehicleDamage, Component);

 public:
  List<Ref<MeshRenderer>> meshes;
  List<Ref<MeshCollider>> colliders;
  List<Ref<SceneObject>> nodes;  ///< Panels that are pushed and twisted.
  float minVelocity = 1;         ///< Metres a second of a reported impact below which nothing happens.
  float multiplier = 1;
  float damageRadius = 1;  ///< Metres.
  float maxDisplacement = 0.5f;
  float maxVertexFracture = 0.1f;
  float nodeDamageRadius = 0.5f;
  float maxNodeRotation = 14;  ///< Degrees for each axis in one impact.
  float nodeRotationRate = 10;
  float vertexRepairRate = 0.1f;
  bool enableRepairKey = true;
  int repairKey = 114;

  bool isRepairing() const { return m_repairing; }
  float meshDamage() const { return m_meshDamage; }
  float colliderDamage() const { return m_colliderDamage; }
  float nodeDamage() const { return m_nodeDamage; }

  /// A hit from outside, such as a bullet: world space.
  void ProcessExternalImpact(const Vec3& contactPoint, const Vec3& impactVelocity);
  /// Paints the whole car as wrecked.
  void FillChannel();
  void TidyUnwantedMeshes() {}
  void Repair() { m_repairing = true; }

 protected:
  void Enabled() override;
  void Disabled() override;

  bool deformsColliders = true;  ///< A vehicle without it keeps its collision meshes as they are.

 private:
  void OnImpact();
  void Dent(const Vec3& point, const Vec3& velocity);
  /// Paints the damage into the colours when `paint` is set and the mesh has them.
  float DeformMesh(Mesh& mesh, const List<Vec3>& original, bool paint, const Ref<SceneObject>& space, const Vec3& point,
                   const Vec3& velocity);
  float DeformColliders(const Vec3& point, const Vec3& velocity);
  float DeformNode(int index, const Vec3& point, const Vec3& velocity);

  Ref<VehicleController> m_vehicle;
  List<List<Vec3>> m_originalMeshes;
  List<List<Vec4>> m_originalColours;  ///< The damage that each mesh came with, for a car made whole again.
  List<List<Vec3>> m_originalColliders;
  List<Vec3> m_originalNodePositions;
  List<Quat> m_originalNodeRotations;
  bool m_repairing = false;
  float m_meshDamage = 0;
  float m_colliderDamage = 0;
  float m_nodeDamage = 0;
};

}  // namespace game
