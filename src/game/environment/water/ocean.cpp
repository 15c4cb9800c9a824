/*
 * Lays a grid of sea tiles, and in each late frame passes the active cameras down the tree of
 * tiles to choose between cheap and fine squares. A tile hands on just the cameras that refine it,
 * so the check ends at the first level that is far from them all. Materials travel down the same
 * tree, and have to be set again on squares that are laid later.
 */
#include "game/environment/water/ocean.h"

#include "engine/render/renderer.h"
#include "game/environment/viewpoints.h"

namespace game {

ZV_DESCRIBE(zvOceanTier, "zvEnvironment") {
  ZV_FIELDS(detectionRadius, detectionHeight, simpleRenderer, useDetail, detailRenderer, subDivide, oceanTiers, tile,
            size, divisions, subdivisionParent);
}

ZV_DESCRIBE(zvOcean, "zvEnvironment") {
  ZV_FIELDS(detailMaterial, simpleMaterial, oceanTiers, oceanTile, gridsize, divisions, subdivisionParent);
}

namespace {

// Laying tiles again starts from a fresh parent, so that new squares do not join those of the last
// time.
void ResetSubdivisionParent(Ref<SceneObject>& parent, const Ref<SceneObject>& owner) {
  Destroy(parent);
  parent = SceneObject::Create("Subvidision-Parent", owner);
}

List<Ref<zvOceanTier>> LayTiles(const Ref<SceneObject>& tile, const Ref<SceneObject>& parent, float side,
                                int divisions) {
  List<Ref<zvOceanTier>> tiers;
  // Without a template no tile is laid, and the list comes back empty.
  for (int i = 0; tile && i < divisions; ++i) {
    for (int j = 0; j < divisions; ++j) {
      // Centres the grid on its parent: with 3 divisions the indices 0, 1, 2 become -1, 0, 1, and
      // a side of 9000 puts those 3000 apart.
      const Vec3 cells = Vec3(i, 0, j) - Vec3(1, 0, 1) * ((divisions - 1) / 2.0f);
      const auto tier = Instantiate(tile, parent->Position() + cells * (side / divisions), parent->Rotation(), parent)
                            ->Get<zvOceanTier>();
      if (!tier) continue;
      tiers.Add(tier);
      // This recurses through the templates, so their chain must end in one that does not
      // subdivide.
      if (tier->subDivide) tier->PopulateSubdivisionTiers();
    }
  }
  return tiers;
}

}  // namespace

void zvOceanTier::PopulateSubdivisionTiers() {
  ResetSubdivisionParent(subdivisionParent, Owner());
  oceanTiers = LayTiles(tile, subdivisionParent, size, divisions);
}

void zvOceanTier::SetMaterials(const Ref<Material>& detail, const Ref<Material>& simple) {
  if (simpleRenderer) simpleRenderer->SetSharedMaterial(simple);
  if (detailRenderer) detailRenderer->SetSharedMaterial(detail);
  for (const auto& tier : oceanTiers) {
    if (tier) tier->SetMaterials(detail, simple);
  }
}

void zvOceanTier::CheckLOD(List<Ref<SceneObject>> cameras) {
  // The list is this tile's own copy, so narrowing it here does not affect its neighbours.
  cameras.RemoveWhere([&](const Ref<SceneObject>& camera) { return !CheckLOD(camera->Position()); });
  const bool isNear = !cameras.IsEmpty();
  if (simpleRenderer) simpleRenderer->SetEnabled(!isNear);
  // A tile that subdivides keeps its own detailed mesh off, as the finer squares take its place.
  if (useDetail && detailRenderer) detailRenderer->SetEnabled(isNear && !subDivide);
  if (!subDivide) return;
  if (subdivisionParent) subdivisionParent->SetActive(isNear);
  for (const auto& tier : oceanTiers) {
    if (isNear && tier) tier->CheckLOD(cameras);
  }
}

bool zvOceanTier::CheckDistance(const Vec3& position) const {
  return LengthSquared(ProjectOnPlane(position - Owner()->Position(), kUp)) < detectionRadius * detectionRadius;
}

void zvOcean::ConstructTiles() {
  ResetSubdivisionParent(subdivisionParent, Owner());
  oceanTiers = LayTiles(oceanTile, subdivisionParent, gridsize, divisions);
  UpdateMaterials();
}

void zvOcean::UpdateMaterials() {
  for (const auto& tier : oceanTiers) {
    if (tier) tier->SetMaterials(detailMaterial, simpleMaterial);
  }
}

void zvOcean::Created() {
  if (oceanTiers.IsEmpty()) ConstructTiles();
}

void zvOcean::LateFrame() { CheckTiles(ActiveCameraTransforms()); }

// With an empty list every tile counts as far, which is how `SetToLowLOD` works.
void zvOcean::CheckTiles(const List<Ref<SceneObject>>& cameras) {
  for (const auto& tier : oceanTiers) {
    if (tier) tier->CheckLOD(cameras);
  }
}

}  // namespace game
