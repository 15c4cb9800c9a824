/*
 * Carries out the side effects of a break: sounds, emissions, explosions, pieces, dropped items,
 * material swaps and saved progress. The reactions are entered through OnBreakObject for an
 * ordinary break, and some also through OnForceBreakObject, which leaves out the show or makes it
 * optional. They reach the broken thing through the inherited breakableObject and its obj(),
 * either of which can be null, so the code falls back to the component's own scene object or does
 * nothing. Where a reaction also hides or destroys something, it first detaches or reads what must
 * outlive that.
 */
#include "game/weapons/damage/break_reactions.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/tools/tool_manager.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/legacy/removal_behaviours.h"
#include "game/props/faps/faps_manager.h"
#include "game/props/prop_item.h"
#include "game/save/achievements/check_list_definition.h"
#include "game/save/achievements/jams_manager.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/vehicles/cars/vehicle_damage.h"
#include "game/vehicles/systems/vehicle_audio_player.h"
#include "game/weapons/ballistics/explosion_manager.h"
#include "game/weapons/damage/mesh_exploder.h"

namespace game {

ZV_DESCRIBE(zvChecklistItemOnBreak, "zvDamage") { ZV_FIELDS(checklistDefinition, checklistItem, isLoading); }
ZV_DESCRIBE(zvDestroyOnBreak, "zvDamage") {}
ZV_DESCRIBE(zvDropOnBreak, "zvDamage") {}
ZV_DESCRIBE(zvEmitOnBreak, "zvDamage") { ZV_FIELDS(managerId, emitterId, emitTransform, useColor, emissionColor); }
ZV_DESCRIBE(zvBreakMaterialTarget, "zvDamage") { ZV_FIELDS(rend, id, checkAttached, rb); }
ZV_DESCRIBE(zvBreakMaterialRequest, "zvDamage") { ZV_FIELDS(mat, targets); }
ZV_DESCRIBE(zvMaterialSwapOnBreak, "zvDamage") { ZV_FIELDS(materialRequests); }
ZV_DESCRIBE(zvMeshExplosionOnBreak, "zvDamage") { ZV_FIELDS(meshExploder); }
ZV_DESCRIBE(zvPickUpItemOnBreak, "zvDamage") {
  ZV_FIELDS(particle, pickupVolume, pickUpSound, useRandom, pickUpSounds);
}
ZV_DESCRIBE(zvSmashBreakableComponent, "zvDamage") { ZV_FIELDS(smashEntity, explosionData); }
ZV_DESCRIBE(zvSmashCrate, "zvDamage") {}
ZV_DESCRIBE(zvSmashEgg, "zvDamage") {}
ZV_DESCRIBE(zvSmashMug, "zvDamage") {}
ZV_DESCRIBE(zvSmashEasterEgg, "zvDamage") { ZV_FIELDS(solidBase); }
ZV_DESCRIBE(zvSpawnExplosionOnBreak, "zvDamage") {
  ZV_FIELDS(spawnLocation, explosionData, destroyOnExplosion, includeSourceObjId);
}
// numberToSpawn is not listed here; SpawnItems draws it afresh before using it.
ZV_DESCRIBE(zvSpawnItemsOnBreak, "zvDamage") {
  ZV_FIELDS(requiredItems, spawnLocation, minSpawnItems, maxSpawnItems, useSpawnChance, spawnChance);
}
ZV_DESCRIBE(zvSpawnCollectablesOnBreak, "zvDamage") {}
ZV_DESCRIBE(zvSpawnToolsOnBreak, "zvDamage") {}
ZV_DESCRIBE(zvSpawnFAPSOnBreak, "zvDamage") { ZV_FIELDS(spawnOnForceBreak); }
ZV_DESCRIBE(zvVehicleDamageOnBreak, "zvDamage") { ZV_FIELDS(vehicleDamage); }
ZV_DESCRIBE(zvStopVehicleAudioOnBreak, "zvDamage") { ZV_FIELDS(audioPlayer); }

void zvChecklistItemOnBreak::Checklist() {
  if (checklistDefinition) zvJAMSManager::CompleteChecklistItem(checklistDefinition, checklistItem);
}

// Polls every late frame until scene loading has ended and the three managers exist, then restores
// the saved state a single time.
void zvChecklistItemOnBreak::LateFrame() {
  if (!isLoading || !listening) return;
  if (zvSceneLoading::IsLoading() || !zvFAPSManager::IsFound() || !zvAvatarEntityManager::IsFound() ||
      !zvToolManager::IsFound())
    return;
  // Cleared before the definition is tested, so a missing definition ends the polling too and
  // ForceBroken is not repeated every frame.
  isLoading = false;
  if (!checklistDefinition) return;
  if (zvJAMSManager::IsChecklistItemComplete(checklistDefinition, checklistItem) && breakableObject)
    breakableObject->ForceBroken();
  checklistDefinition->UpdateMaterialStatus();
}

// Destroys the whole zvObject when there is one. Without it only this component's scene object is
// switched off, not destroyed.
void zvDestroyOnBreak::DestroyObject() {
  if (breakableObject && breakableObject->obj()) {
    LogInfo("object found ");
    breakableObject->obj()->Destroy();
  } else {
    Owner()->SetActive(false);
    LogInfo("object not  found ");
  }
}

void zvDropOnBreak::DropObject() {
  if (!breakableObject) return;
  const Ref<zvObject> found = breakableObject->obj();
  if (found && found->IsPortable() && found->prop) found->prop->ReleaseObject();
}

void zvEmitOnBreak::Emit() {
  // The fallback is stored, so later emissions keep using the component's own scene object.
  if (!emitTransform) emitTransform = Owner();
  Emission emission;
  if (useColor) emission.color = emissionColor;
  zvEmitterManager::Emit(managerId, emitterId, emitTransform->Position(), emitTransform->Rotation(), emission);
}

void zvMaterialSwapOnBreak::SetMaterials() {
  for (const zvBreakMaterialRequest& request : materialRequests) {
    for (const zvBreakMaterialTarget& target : request.targets) {
      if (!target.rend || !target.rend->Owner()->IsActiveSelf()) continue;
      // The list is edited and handed back whole, which leaves the renderer's other slots as they
      // were. When two requests name the same slot, the later one wins.
      List<Ref<Material>> materials = target.rend->SharedMaterials();
      // With two materials, slots 0 and 1 are accepted while -1 and 2 are skipped.
      if (target.id < 0 || target.id >= materials.Count()) continue;
      materials[target.id] = request.mat;
      target.rend->SetSharedMaterials(std::move(materials));
    }
  }
}

// Needs meshExploder to be set. OnBreakObject tests it before calling, and a direct caller or an
// override must do the same.
void zvMeshExplosionOnBreak::MeshExplosion() { meshExploder->Explode(); }

void zvPickUpItemOnBreak::OnBreakObject() {
  if (particle) Instantiate(particle, Owner()->Position(), Owner()->Rotation());
  // The fixed sound stays in place when the random list is empty or the drawn entry is null.
  Ref<AudioClip> clip = pickUpSound;
  if (useRandom && !pickUpSounds.IsEmpty()) {
    const Ref<AudioClip> drawn = pickUpSounds[RandomRange(0, pickUpSounds.Count())];
    if (drawn) clip = drawn;
  }
  if (clip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, pickupVolume, 1);
}

void zvSmashBreakableComponent::OnBreakObject() {
  // Smash must run first: it unparents the pieces, which would otherwise vanish with this object
  // if they hang below it.
  Smash();
  Owner()->SetActive(false);
}

// A forced break shows the end state only, with no pieces and no explosion.
void zvSmashBreakableComponent::OnForceBreakObject() { Owner()->SetActive(false); }

void zvSmashBreakableComponent::Smash() {
  // The pieces lie still for a while, then sink away.
  constexpr float kPiecesDelay = 10;
  if (!smashEntity) {
    LogError("Smash Entity missing on zvSmashBreakableComponent");
    return;
  }
  smashEntity->SetParent(nullptr);
  smashEntity->SetActive(true);
  List<Ref<RigidBody>> pieces = smashEntity->GetAllInChildren<RigidBody>();
  const Ref<zvObject> found = breakableObject ? breakableObject->obj() : nullptr;
  // An id of -1 means that there is no source object to name to the explosion.
  const int sourceId = found ? found->id : -1;
  for (const Ref<RigidBody>& piece : pieces) {
    // A piece that already has a removal component keeps it and just gets the new delay, so none
    // ends up with two.
    const Ref<zvAutoDestroyObject> removal = piece->Owner()->GetOrAdd<zvAutoDestroyObject>();
    removal->delayTime = kPiecesDelay;
  }
  zvExplosionManager::Explode(explosionData, smashEntity->Position(), smashEntity->Rotation(), sourceId, pieces);
}

void zvSmashEasterEgg::OnForceBreakObject() {
  LogError("FORCE BROKEN CALLED {}", Owner()->Name());
  if (solidBase) {
    // The base moves up to the egg's parent before the egg is switched off, so it stays visible if
    // it was a child of the egg.
    solidBase->SetActive(true);
    solidBase->SetParent(Owner()->Parent());
  }
  Owner()->SetActive(false);
}

void zvSpawnExplosionOnBreak::SpawnExplosion() {
  const Ref<SceneObject> at = spawnLocation ? spawnLocation : Owner();
  // Position, rotation and the source id are all read before the object is destroyed or hidden,
  // because the explosion is set off last and still needs them.
  const Vec3 position = at->Position();
  const Quat rotation = at->Rotation();
  int sourceId = -1;
  const Ref<zvObject> found = breakableObject ? breakableObject->obj() : nullptr;
  if (found) {
    // Passing the id keeps the blast off the breaking object; leaving it at -1 lets the blast
    // reach it.
    if (!includeSourceObjId) sourceId = found->id;
    if (destroyOnExplosion) {
      LogInfo("object found ");
      found->Destroy();
    }
  } else if (destroyOnExplosion) {
    Owner()->SetActive(false);
    LogInfo("object not  found ");
  }
  zvExplosionManager::Explode(explosionData, position, rotation, sourceId);
}

void zvSpawnItemsOnBreak::OnBreakObject() {
  if (!spawnLocation) {
    spawnLocation = Owner();
    LogError("SPAWN LOCATION NOT DEFINED ON spawner {}", Owner()->Name());
  }
  SpawnItems();
}

void zvSpawnItemsOnBreak::SpawnItems() {
  // With a chance of 0.25, a draw of 0.2 goes on and 0.3 drops nothing. Zero is refused separately
  // because a draw of exactly 0 would get past the comparison.
  if (useSpawnChance && (spawnChance <= 0 || RandomValue() > spawnChance)) return;
  if (requiredItems.IsEmpty()) return;
  const Ref<SceneObject> at = spawnLocation ? spawnLocation : Owner();
  // The upper bound of RandomRange is excluded, hence the added 1: limits of 1 and 5 call it with
  // 1 and 6 and give 1 to 5 items.
  numberToSpawn = RandomRange(minSpawnItems, maxSpawnItems + 1);  // Both included.
  for (int i = 0; i < numberToSpawn; ++i) {
    // Ids are drawn independently, so one drop can hold the same item several times. Subclasses
    // decide only which manager turns the id into an object.
    InstantiateById(requiredItems[RandomRange(0, requiredItems.Count())], at->Position(), at->Rotation());
  }
}

Ref<SceneObject> zvSpawnCollectablesOnBreak::InstantiateById(const std::string& assetId, const Vec3& position,
                                                             const Quat& rotation) {
  return zvCollectableManager::InstantiateById(assetId, position, rotation);
}

Ref<SceneObject> zvSpawnToolsOnBreak::InstantiateById(const std::string& assetId, const Vec3& position,
                                                      const Quat& rotation) {
  return zvToolManager::InstantiateById(assetId, position, rotation);
}

Ref<SceneObject> zvSpawnFAPSOnBreak::InstantiateById(const std::string& assetId, const Vec3& position,
                                                     const Quat& rotation) {
  return zvFAPSManager::InstantiateById(assetId, position, rotation);
}

void zvVehicleDamageOnBreak::OnBreakObject() {
  if (vehicleDamage) vehicleDamage->FillChannel();
}

void zvStopVehicleAudioOnBreak::StartComponent() {
  Base::StartComponent();
  // Runs once at the start and may still find nothing, which is why the break tests the pointer
  // again.
  if (!audioPlayer) audioPlayer = GetInChildren<zvVehicleAudioPlayer>();
}

void zvStopVehicleAudioOnBreak::OnBreakObject() {
  if (audioPlayer) audioPlayer->EndAudio();
}

}  // namespace game
