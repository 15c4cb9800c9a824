/*
 * Turns a manager id and a material id, or a struck collider, into one effect material and lets it
 * emit at a place. The overloads by id that take a rotation or an object work out a normal and go
 * on to the one that takes it. Lookups of a manager pass through GetEmitterManagerById, which
 * first makes sure that the scenes have been searched. A lookup that fails gives an empty pointer,
 * and the Emit calls test for it, so an unknown id emits nothing.
 */
#include "game/environment/effects/emitter_manager.h"

#include "engine/physics/terrain_collider.h"
#include "game/core/texts.h"
#include "game/environment/effects/surface_manager.h"

namespace game {

ZV_DESCRIBE(zvEmitterManager, "zvEffects") { ZV_FIELDS(emitterMaterials); }

void zvEmitterManager::Emit(std::string_view managerId, std::string_view materialId, const Vec3& position,
                            const Vec3& normal, const Emission& emission) {
  if (const MaterialPtr material = FindMaterial(managerId, materialId)) material->Emit(position, normal, emission);
}

void zvEmitterManager::Emit(std::string_view managerId, std::string_view materialId, const Vec3& position,
                            const Quat& rotation, const Emission& emission) {
  Emit(managerId, materialId, position, rotation * kUp, emission);
}

void zvEmitterManager::Emit(std::string_view managerId, std::string_view materialId, const Ref<SceneObject>& at,
                            const Emission& emission) {
  if (at) Emit(managerId, materialId, at->Position(), at->Up(), emission);
}

// Goes from the collider to a surface, then from surface and creature to a material of this
// manager. The intensity travels inside an Emission, so it scales the sound and not the number of
// particles.
void zvEmitterManager::Emit(std::string_view managerId, const Ref<Collider>& collider, const Vec3& position,
                            const Quat& rotation, float intensity, zvCreatureType creatureType) {
  const auto manager = GetEmitterManagerById(managerId);
  if (!manager || !collider) return;
  const zvSurfaceType surface =
      zvSurfaceManager::GetSurfaceByMaterialAndHeight(collider->material, collider.Is<TerrainCollider>(), position);
  if (const MaterialPtr material = manager->GetEmitterMaterial(surface, creatureType))
    material->Emit(position, rotation, {intensity});
}

void zvEmitterManager::CheckForManagers() {
  // Managers also add themselves when enabled, so AddEmitterManager can be handed one that it has
  // already been given.
  for (const auto& manager : FindAllInScenes<zvEmitterManager>()) AddEmitterManager(manager);
  *checkedForManagers = true;
}

Ref<zvEmitterManager> zvEmitterManager::GetEmitterManagerById(std::string_view managerId) {
  // Tested before the search, so a call made without a surface manager leaves the flag unset and
  // the search still to be done.
  if (!zvSurfaceManager::IsFound()) return nullptr;
  if (!*checkedForManagers) CheckForManagers();
  return GetManagerById(managerId);
}

Ref<zvPaintTrailRenderer> zvEmitterManager::GetPaintTrailRenderer(const zvEmitterRef& effect) {
  const MaterialPtr material = GetEmitterMaterial(effect);
  return material ? material->paintRenderer : nullptr;
}

zvEmitterManager::MaterialPtr zvEmitterManager::GetEmitterMaterialbyId(std::string_view materialId) const {
  for (const MaterialPtr& material : emitterMaterials) {
    // Where two materials share an id, the earlier in the list wins.
    if (material && material->id == materialId) return material;
  }
  return nullptr;
}

zvEmitterManager::MaterialPtr zvEmitterManager::GetEmitterMaterial(zvSurfaceType surfaceType,
                                                                   zvCreatureType creatureType) const {
  // A creature type not named here gets the frog's steps.
  const bool onAllFours = creatureType == zvCreatureType::PIG || creatureType == zvCreatureType::ALLIGATOR;
  return FindForSurface(surfaceType, onAllFours ? "pig_step" : "frog_step");
}

zvEmitterManager::MaterialPtr zvEmitterManager::FindMaterial(std::string_view managerId, std::string_view materialId) {
  const auto manager = GetEmitterManagerById(managerId);
  return manager ? manager->GetEmitterMaterialbyId(materialId) : nullptr;
}

zvEmitterManager::MaterialPtr zvEmitterManager::FindForSurface(zvSurfaceType surfaceType,
                                                               std::string_view partOfId) const {
  for (const MaterialPtr& material : emitterMaterials) {
    if (material && material->sType == surfaceType && Contains(material->id, partOfId)) return material;
  }
  // For a pig on TRACK, the first TRACK material with "pig_step" in its id wins. If there is none,
  // the first entry is used whatever its surface, and that entry may itself be empty, so callers
  // still test the result.
  return emitterMaterials.IsEmpty() ? nullptr : emitterMaterials.First();
}

}  // namespace game
