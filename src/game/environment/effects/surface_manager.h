#pragma once

#include "game/core/singleton.h"
#include "game/environment/effects/surface_type.h"
#include "game/prelude.h"

namespace engine {
class PhysicsMaterial;
}  // namespace engine

namespace game {

class zvZone;

/// One kind of ground, and how it is recognised.
struct zvSurfaceDefinition {
  ZV_STRUCT(zvSurfaceDefinition);

  std::string name;
  zvSurfaceType type = zvSurfaceType::TRACK;
  bool isDefault = false;
  bool isTerrain = false;  ///< The default for terrain, rather than for all else.
  List<Ref<PhysicsMaterial>> physicMaterials;
  bool useZone = false;
  Ref<zvZone> surfaceZone;  ///< All ground in it is of this kind.
  float grip = 1;
  float drag = 0.1f;
};

/// Tells what kind of ground a contact is on. Without one in the scene, no effects are emitted.
class zvSurfaceManager : public zvSingleton<zvSurfaceManager> {
  ZV_TYPE(zvSurfaceManager, zvSingleton<zvSurfaceManager>);

 public:
  /// For a material or a position the last that fits counts; for a type, the first.
  List<zvSurfaceDefinition> surfaceDefinitions;

  static zvSurfaceType GetSurfaceByMaterial(const Ref<PhysicsMaterial>& material, bool isTerrain);
  /// Zones, and the snow of the snow world, count for more than the material.
  static zvSurfaceType GetSurfaceByMaterialAndHeight(const Ref<PhysicsMaterial>& material, bool isTerrain,
                                                     const Vec3& position);
  static float GetGrip(zvSurfaceType type) { return DefinitionOf(type).grip; }
  static float GetDrag(zvSurfaceType type) { return DefinitionOf(type).drag; }

 protected:
  void Init() override;

 private:
  static const zvSurfaceDefinition& DefinitionOf(zvSurfaceType type);

  OrderedMap<zvSurfaceType, zvSurfaceDefinition> _surfaceDefinitionByType;
  std::optional<zvSurfaceType> _defaultType;
  std::optional<zvSurfaceType> _defaultTerrainType;
};

}  // namespace game
