#pragma once

#include "game/prelude.h"

namespace game {

/// A square of sea: one cheap mesh from afar, and finer squares or a detailed mesh near a camera.
class zvOceanTier : public Component {
  ZV_TYPE(zvOceanTier, Component);

 public:
  float detectionRadius = 300;  ///< Horizontal.
  float detectionHeight = 700;  ///< A camera this far above it does not count.
  Ref<Renderer> simpleRenderer;
  bool useDetail = false;
  Ref<Renderer> detailRenderer;
  bool subDivide = false;
  List<Ref<zvOceanTier>> oceanTiers;
  Ref<SceneObject> tile;  ///< The template of its finer squares.
  float size = 250;
  int divisions = 3;  ///< Along each side.
  Ref<SceneObject> subdivisionParent;

  void PopulateSubdivisionTiers();
  /// Also of the finer squares.
  void SetMaterials(const Ref<Material>& detail, const Ref<Material>& simple);
  void CheckLOD(List<Ref<SceneObject>> cameras);
  /// Whether a camera there refines it.
  bool CheckLOD(const Vec3& position) const { return CheckHeight(position) && CheckDistance(position); }
  bool CheckHeight(const Vec3& position) const { return position.y - Owner()->Position().y < detectionHeight; }
  bool CheckDistance(const Vec3& position) const;
};

/// The open sea, as a grid of tiles about its object. Without tiles from its scene, it lays them when it is created.
class zvOcean : public Component {
  ZV_TYPE(zvOcean, Component);

 public:
  Ref<Material> detailMaterial;
  Ref<Material> simpleMaterial;
  List<Ref<zvOceanTier>> oceanTiers;
  Ref<SceneObject> oceanTile;
  float gridsize = 9000;
  int divisions = 3;  ///< Along each side.
  Ref<SceneObject> subdivisionParent;

  void ConstructTiles();
  void UpdateMaterials();
  void SetToLowLOD() { CheckTiles({}); }

 protected:
  void Created() override;
  void LateFrame() override;

 private:
  void CheckTiles(const List<Ref<SceneObject>>& cameras);
};

}  // namespace game
