#include "game/vehicles/car/vehicle_damage.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/car/vehicle_controller.h"

namespace game {
namespace {

/// Maps an angle into (-180, 180].
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

Vec3 Clamped(const Vec3& at, const Vec3& origin, float most) {
  const Vec3 away = at - origin;
  return Length(away) > most ? origin + Normalized(away) * most : at;
}

}  // namespace

ZV_DESCRIBE(VehicleDamage, "QVX") {
  ZV_FIELDS(meshes, colliders, nodes, minVelocity, multiplier, damageRadius, maxDisplacement, maxVertexFracture,
            nodeDamageRadius, maxNodeRotation, nodeRotationRate, vertexRepairRate, enableRepairKey, repairKey);
  ZV_OPERATIONS(FillChannel, Repair);
}

void VehicleDamage::Enabled() {
  m_vehicle = Get<VehicleController>();
  if (m_vehicle) {
    m_vehicle->processContacts = true;
    m_vehicle->onImpact.Add(this, &Self::OnImpact);
  }
  m_originalMeshes.Clear();
  m_originalColours.Clear();
  for (const auto& renderer : meshes) {
    const Ref<Mesh> mesh = renderer ? renderer->OwnMesh() : nullptr;
    m_originalMeshes.Add(mesh ? mesh->positions : List<Vec3>{});
    m_originalColours.Add(mesh ? mesh->colors : List<Vec4>{});
  }
  m_originalColliders.Clear();
  for (const auto& collider : colliders) {
    const Ref<Mesh> mesh = collider ? collider->GetMesh() : nullptr;
    m_originalColliders.Add(mesh ? mesh->positions : List<Vec3>{});
  }
  m_originalNodePositions.Clear();
  m_originalNodeRotations.Clear();
  for (const auto& node : nodes) {
    m_originalNodePositions.Add(node ? node->LocalPosition() : kZero);
    m_originalNodeRotations.Add(node ? node->LocalRotation() : kIdentity);
  }
  m_repairing = false;
  m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
}

void VehicleDamage::Disabled() {
  if (m_vehicle) m_vehicle->onImpact.Remove(this, &Self::OnImpact);
  for (int i = 0; i < meshes.Count() && i < m_originalMeshes.Count(); ++i) {
    if (!meshes[i]) continue;
    const Ref<Mesh> mesh = meshes[i]->OwnMesh();
    mesh->positions = m_originalMeshes[i];
    if (i < m_originalColours.Count() && m_originalColours[i].Count() == mesh->colors.Count()) {
      mesh->colors = m_originalColours[i];
    }
    mesh->RecalculateNormals();
  }
  for (int i = 0; i < nodes.Count() && i < m_originalNodePositions.Count(); ++i) {
    if (nodes[i]) nodes[i]->SetLocalPose(m_originalNodePositions[i], m_originalNodeRotations[i]);
  }
  const Ref<RigidBody> body = m_vehicle ? m_vehicle->cachedRigidbody() : nullptr;
  const Vec3 centre = body ? body->CenterOfMass() : kZero;
  for (int i = 0; deformsColliders && i < colliders.Count() && i < m_originalColliders.Count(); ++i) {
    const Ref<Mesh> current = colliders[i] ? colliders[i]->GetMesh() : nullptr;
    if (!current) continue;
    const Ref<Mesh> mesh = MakeAsset<Mesh>();
    mesh->positions = m_originalColliders[i];
    mesh->indices = current->indices;
    mesh->RecalculateNormals();
    colliders[i]->SetMesh(mesh);
  }
  if (body && deformsColliders && !colliders.IsEmpty()) body->SetCenterOfMass(centre);
  m_repairing = false;
  m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
}

void VehicleDamage::OnImpact() {
  constexpr float kVelocityScale = 0.02f;
  const Vec3 v = m_vehicle->m_sumImpactVelocity;
  if (Length(v) <= minVelocity) return;
  const Vec3 velocity = m_vehicle->Owner()->DirectionToWorld(v) * multiplier * kVelocityScale;
  Dent(Owner()->PointToWorld(m_vehicle->m_sumImpactPosition), velocity);
}

void VehicleDamage::ProcessExternalImpact(const Vec3& contactPoint, const Vec3& impactVelocity) {
  constexpr float kShare = 0.25f;
  const Vec3 velocity = impactVelocity * kShare;
  if (Dot(velocity, velocity) > 0) Dent(contactPoint, velocity);
}

void VehicleDamage::FillChannel() {
  for (const auto& renderer : meshes) {
    if (!renderer) continue;
    const Ref<Mesh> mesh = renderer->OwnMesh();
    for (Vec4& colour : mesh->colors) colour.r = 1;
    mesh->Changed();
  }
}

void VehicleDamage::Dent(const Vec3& point, const Vec3& velocity) {
  constexpr float kNodeShare = 0.5f;
  for (int i = 0; i < meshes.Count() && i < m_originalMeshes.Count(); ++i) {
    if (!meshes[i]) continue;
    m_meshDamage += DeformMesh(*meshes[i]->OwnMesh(), m_originalMeshes[i], true, meshes[i]->Owner(), point, velocity);
  }
  m_colliderDamage = deformsColliders ? DeformColliders(point, velocity) : 0;
  for (int i = 0; i < nodes.Count() && i < m_originalNodePositions.Count(); ++i) {
    if (nodes[i]) m_nodeDamage += DeformNode(i, point, velocity * kNodeShare);
  }
}

float VehicleDamage::DeformMesh(Mesh& mesh, const List<Vec3>& original, bool paint, const Ref<SceneObject>& space,
                                const Vec3& worldPoint, const Vec3& worldVelocity) {
  constexpr float kPaintGain = 500;
  constexpr float kHeavyFrom = 0.3f;  // Of the paint measure: lighter damage shows green, heavier red.
  const Vec3 point = space->PointToLocal(worldPoint);
  const Vec3 velocity = space->DirectionToLocal(worldVelocity);
  const bool painted = paint && mesh.colors.Count() == mesh.positions.Count();
  float moved = 0;
  int count = 0;
  for (int i = 0; i < mesh.positions.Count() && i < original.Count(); ++i) {
    Vec3& vertex = mesh.positions[i];
    const Vec3 away = vertex - point;
    const float squared = Dot(away, away);
    if (squared >= damageRadius * damageRadius) continue;
    const float t = (damageRadius - std::sqrt(squared)) / damageRadius;
    const Vec3 offset = velocity * t + RandomOnSphere() * maxVertexFracture;
    vertex += offset;
    if (painted) {
      Vec4& colour = mesh.colors[i];
      const float m = std::min(Dot(offset, offset) / (maxDisplacement * maxDisplacement) * kPaintGain, 1.0f);
      const float threshold = colour.r > 0 ? colour.r * 0.7f + 0.3f : colour.g * 0.3f;
      if (m > threshold) {
        if (m > kHeavyFrom) {
          colour.r = (m - kHeavyFrom) / (1 - kHeavyFrom);
          colour.g = 0;
        } else {
          colour.g = m / kHeavyFrom;
        }
      }
    }
    vertex = Clamped(vertex, original[i], maxDisplacement);
    moved += Length(offset);
    ++count;
  }
  mesh.RecalculateNormals();
  return count > 0 ? moved / static_cast<float>(count) : 0;
}

float VehicleDamage::DeformColliders(const Vec3& point, const Vec3& velocity) {
  if (colliders.IsEmpty()) return 0;
  const Ref<RigidBody> body = m_vehicle ? m_vehicle->cachedRigidbody() : nullptr;
  const Vec3 centre = body ? body->CenterOfMass() : kZero;
  float total = 0;
  for (int i = 0; i < colliders.Count() && i < m_originalColliders.Count(); ++i) {
    const Ref<Mesh> current = colliders[i] ? colliders[i]->GetMesh() : nullptr;
    if (!current) continue;
    const Ref<Mesh> mesh = MakeAsset<Mesh>();
    mesh->positions = current->positions;
    mesh->indices = current->indices;
    total += DeformMesh(*mesh, m_originalColliders[i], false, colliders[i]->Owner(), point, velocity);
    colliders[i]->SetMesh(mesh);
  }
  if (body) body->SetCenterOfMass(centre);
  return total;
}

float VehicleDamage::DeformNode(int index, const Vec3& point, const Vec3& velocity) {
  constexpr float kRotationScale = 45;
  const Ref<SceneObject>& node = nodes[index];
  const float d = Distance(node->Position(), point);
  const float t = (damageRadius - d) / damageRadius;
  float result = 0;
  if (d < damageRadius) {
    const Vec3 move = velocity * t + RandomOnSphere() * maxVertexFracture;
    node->SetPosition(node->Position() + move);
    node->SetLocalPosition(Clamped(node->LocalPosition(), m_originalNodePositions[index], maxDisplacement));
    result = Length(move);
  }
  if (d < nodeDamageRadius) {
    const Vec3 before = node->LocalEuler();
    const Vec3 was{Signed(before.x), Signed(before.y), Signed(before.z)};
    const Vec3 added = t * nodeRotationRate * RandomOnSphere();
    const Vec3 turned = glm::clamp(was + added, was - maxNodeRotation, was + maxNodeRotation);
    node->SetLocalEuler(turned);
    result += Length(added) / kRotationScale;
  }
  return result;
}

}  // namespace game
