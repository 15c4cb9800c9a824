/*
 * Turns impacts on the wearer into damage stored in the red vertex colours of its skins. Events
 * from the wearer's bus and the random dents of ScatterHoles both end in ProcessImpact, which
 * clears the colours on first use and then marks each skin in that skin's local space.
 */
#include "game/wraps/worn/damageable_skin.h"

#include "game/core/events/memo_system.h"

namespace game {

ZV_DESCRIBE(zvDamageableSkin, "zvWRAPS") {
  ZV_FIELDS(skins, maxColorDamage);
  ZV_OPERATIONS(ScatterHoles);
}

void zvDamageableSkin::ScatterHoles() {
  constexpr Vec3 kDentVelocity(0.3f, 0, 0);
  constexpr float kDentRadius = 0.15f;
  for (int dents = RandomRange(2, 5); dents > 0; --dents) {
    const float height = RandomRange(0.2f, 1.8f);
    const Quat around = AngleAxis(RandomRange(0.0f, 360.0f), kUp);
    const float distance = RandomRange(0.2f, 0.5f);
    ProcessImpact(Owner()->Position() + kUp * height + around * kForward * distance, kDentVelocity, kDentRadius);
  }
}

void zvDamageableSkin::AddMEMOListeners(zvMEMOSystem& memos) {
  memos.OnImpact.Add(this, &Self::BodyImpactEvent);
  memos.OnExplosiveImpact.Add(this, &Self::ExplosiveBodyImpact);
}

void zvDamageableSkin::BodyImpactEvent(const zvMEMOLocationEvent& e) {
  if (const auto* blow = e.As<zvMEMOImpactEvent>())
    ProcessImpact(e.location, blow->impact.impactForce, blow->impact.impactRadius);
}

void zvDamageableSkin::ExplosiveBodyImpact(const zvMEMOLocationEvent& e) {
  if (const auto* blast = e.As<zvMEMOExplosiveImpactEvent>()) {
    ProcessImpact(e.location, e.location - blast->impact.worldPosition, blast->impact.explosionRadius);
  }
}

void zvDamageableSkin::PrepareMeshForColor() {
  // Reached from the first late frame and from each impact, whichever comes first. Without the
  // flag, the late frame would wipe marks made before it.
  if (std::exchange(_isPrepared, true)) return;
  for (const Ref<SkinnedMeshRenderer>& skin : skins) {
    if (!skin) continue;
    Mesh& mesh = *skin->OwnMesh();
    for (Vec4& color : mesh.colors) color = Vec4(kZero, color.a);
    mesh.Changed();
  }
}

void zvDamageableSkin::ProcessImpact(const Vec3& point, const Vec3& velocity, float radius) {
  PrepareMeshForColor();
  for (const Ref<SkinnedMeshRenderer>& skin : skins) {
    if (skin) Mark(*skin, skin->Owner()->PointToLocal(point), Length(velocity), radius);
  }
}

void zvDamageableSkin::Mark(SkinnedMeshRenderer& skin, const Vec3& point, float strength, float radius) const {
  Mesh posed;
  skin.Bake(posed);
  if (posed.positions.IsEmpty()) return;
  // Snapping to the nearest vertex lets a blow that lands off the surface still leave a mark.
  const Vec3 centre =
      std::ranges::min(posed.positions, {}, [&](const Vec3& vertex) { return LengthSquared(vertex - point); });

  Mesh& mesh = *skin.OwnMesh();
  for (int vertex = 0; vertex < std::min(posed.VertexCount(), mesh.colors.Count()); ++vertex) {
    const float distance = Distance(posed.positions[vertex], centre);
    if (distance >= radius) continue;
    // At strength 0.3, radius 0.15 and a maxColorDamage of 0.1, a vertex 0.12 away gets a share of
    // 0.6 and so damage 0.36; within 0.1 the damage is capped at 1.
    const float share = strength * (1 - distance / radius) / maxColorDamage;
    const float damage = std::min(share * share, 1.0f);
    // Only a stronger mark replaces the old one, so blows do not add up.
    if (damage <= mesh.colors[vertex].r) continue;
    mesh.colors[vertex].r = damage;
    mesh.Changed();
  }
}

}  // namespace game
