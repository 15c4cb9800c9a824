#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class PhysicsMaterial;
class TerrainData;
}  // namespace engine

namespace game {

class zvBuoyancy;
class zvIgnoreTerrainCollider;

/// What a terrain's collider is made of. It does nothing itself.
class zvTerrainCollider : public Component {
  ZV_TYPE(zvTerrainCollider, Component);

 public:
  Ref<PhysicsMaterial> pMat;
  Ref<TerrainData> tD;
};

/// Tells which of the terrain's layers, such as sand or grass, lies under a point.
class zvTerrainUtility : public Component {
  ZV_TYPE(zvTerrainUtility, Component);

 public:
  bool inited = false;
  Ref<TerrainData> mTerrainData;
  int alphamapWidth = 0;
  int alphamapHeight = 0;
  int mNumTextures = 0;

  /// The one in the scene, made when there is none, and set up.
  static Ref<zvTerrainUtility> GetInstance();
  /// The active terrain's height under `point`, else that of what lies on the "Terrain" layer there, else 0.
  static float GroundHeight(const Vec3& point);

  /// Reads the active terrain's layers, once. A utility made before there is a terrain keeps none.
  void Init();
  /// Where `position` falls on the terrain's map of layers, in samples along x and z.
  Vec3 ConvertToSplatMapCoordinate(const Vec3& position) const;
  /// The highest layer with any weight at `position`; 0 off the map or without a terrain.
  int GetTerrainIdAtPosition(const Vec3& position) const;

 protected:
  void Started() override { Init(); }

 private:
  /// By row (z), column (x) and layer.
  std::vector<float> mSplatmapData;
};

/// Floats a swimming creature on the terrain's height rather than the sea, and lets it meet the terrain for a while
/// after it leaps above it.
class zvTerrainWaterlevel : public Component {
  ZV_TYPE(zvTerrainWaterlevel, Component);

 public:
  List<Ref<zvBuoyancy>> buoyancys;
  float updateWaterLevelFrequency = 1;  ///< Seconds between handing the level to the buoyancy.
  float lastBroadCast = 0;
  float currentHeight = 0;
  float popTerrainHeight = 2;  ///< Metres above the ground from which the creature meets the terrain.
  Ref<zvIgnoreTerrainCollider> ignoreTerrain;
  Ref<RigidBody> mainBody;
  float hitTerrainSex = 0;  ///< When it last began to meet the terrain.
  bool grounded = false;    ///< While this component lets it meet the terrain.

  /// `transform`'s x and z, at the ground's height there.
  static Vec3 GetLocationAtTransform(const Ref<SceneObject>& transform);

 protected:
  void Started() override;
  void LateFrame() override;
};

}  // namespace game
