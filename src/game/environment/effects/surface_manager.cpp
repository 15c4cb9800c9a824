/*
 * Resolves a contact's material and position to a surface type, and a type to its grip and drag.
 * Init indexes the listed definitions by type and notes the defaults, which the material lookup
 * starts from before it scans the list. The lookup with a position builds on that result and lets
 * zones or snow replace it. The static calls still answer when no manager is found.
 */
#include "game/environment/effects/surface_manager.h"

#include "engine/physics/physics_material.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/zones/zone.h"

namespace game {

ZV_DESCRIBE(zvSurfaceDefinition, "zvEffects") {
  ZV_FIELDS(name, type, isDefault, isTerrain, physicMaterials, useZone, surfaceZone, grip, drag);
}

ZV_DESCRIBE(zvSurfaceManager, "zvEffects") { ZV_FIELDS(surfaceDefinitions); }

zvSurfaceType zvSurfaceManager::GetSurfaceByMaterial(const Ref<PhysicsMaterial>& material, bool isTerrain) {
  const auto manager = Instance();
  if (!manager) return zvSurfaceType::TRACK;
  zvSurfaceType type = manager->_defaultType.value_or(zvSurfaceType::TRACK);
  // Terrain without a default of its own falls back to the general default, and that to TRACK.
  if (isTerrain) type = manager->_defaultTerrainType.value_or(type);
  for (const zvSurfaceDefinition& definition : manager->surfaceDefinitions) {
    if (material && definition.physicMaterials.Contains(material)) type = definition.type;
  }
  return type;
}

zvSurfaceType zvSurfaceManager::GetSurfaceByMaterialAndHeight(const Ref<PhysicsMaterial>& material, bool isTerrain,
                                                              const Vec3& position) {
  zvSurfaceType type = GetSurfaceByMaterial(material, isTerrain);
  if (!IsFound()) return type;
  const bool isSnowWorld = zvSceneNavigator::IsSnowWorld();
  for (const zvSurfaceDefinition& definition : Instance()->surfaceDefinitions) {
    // Returning here lets snow beat even a zone matched earlier in the list; without a definition
    // of this name, the zones decide.
    if (isSnowWorld && definition.name == "Snow") return definition.type;
    if (definition.useZone && definition.surfaceZone && definition.surfaceZone->IsValid(position))
      type = definition.type;
  }
  return type;
}

void zvSurfaceManager::Init() {
  for (const zvSurfaceDefinition& definition : surfaceDefinitions) {
    // A repeated type is skipped together with its default flag. Among different types flagged as
    // default, the last one stays.
    if (!_surfaceDefinitionByType.TryAdd(definition.type, definition) || !definition.isDefault) continue;
    (definition.isTerrain ? _defaultTerrainType : _defaultType) = definition.type;
  }
  if (!_defaultType) LogError("no default surface listed in surfacemanager");
}

const zvSurfaceDefinition& zvSurfaceManager::DefinitionOf(zvSurfaceType type) {
  // Static, because a reference to it is returned. Unlisted types thus get a grip of 1 and a drag
  // of 0.1.
  static const zvSurfaceDefinition kUnlisted;
  const zvSurfaceDefinition* listed = IsFound() ? Instance()->_surfaceDefinitionByType.Find(type) : nullptr;
  return listed ? *listed : kUnlisted;
}

}  // namespace game
