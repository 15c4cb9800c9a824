/*
 * Drives the devices that place copies of catalogue items at a gizmo. The mini terminal and the
 * portable spawner share one base, which gives the item's volume to the gizmo and does the
 * placing, while each keeps its own list and count of placed records. The mini terminal waits for
 * the catalogue, sets itself up once and then refreshes its lock and lamps each frame; the
 * portable spawner does its work when called. The terminal record at the end only keeps a picker's
 * choice.
 */
#include "game/props/faps/faps_portable_controller.h"

#include <cmath>
#include "engine/render/material.h"

#include "engine/render/renderer.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/doors/switch_components.h"
#include "game/props/faps/faps_gizmo.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvFAPSItemDisplay, "zvFAPS") {
  ZV_FIELDS(requiredItems, item, currentTabIndex);
  ZV_OPERATIONS(UpdateMaterial);
}
ZV_DESCRIBE(zvFAPSMiniTerminal, "zvFAPS") {
  ZV_FIELDS(diskRenderer, controllerSwitch, gizmoVisible, FAPSGizmo, maxSpawn, brokenParticle, availableRenderer,
            unavailableRenderer, terminalVisible, terminalParent, sourceIdentity, requestSpawn);
  ZV_OPERATIONS(OnSpawnItem);
}
ZV_DESCRIBE(zvFAPSPortableController, "zvFAPS") {
  ZV_FIELDS(sourceIdentity, FAPSGizmo, availableRenderer, unavailableRenderer, diskRenderer);
  ZV_OPERATIONS(AttemptSpawn, CheckLocked);
}
ZV_DESCRIBE(zvFAPSTerminal, "zvFAPS") {}

namespace {

void ShowLamp(const Ref<Renderer>& renderer, bool enabled) {
  if (renderer) renderer->SetEnabled(enabled);
}

/// Forgets the items that are gone, and those switched off: a broken crate is switched off, not destroyed, and no
/// longer stands anywhere.
void DropGone(List<Ref<zvFAPSSpawnInfo>>& spawned) {
  // The null test must come first, because the second test reads the record's owner.
  spawned.RemoveWhere([](const Ref<zvFAPSSpawnInfo>& info) { return !info || !info->Owner()->IsActive(); });
}

}  // namespace

// Both devices

void zvFAPSItemDisplay::UpdateGizmo(const Ref<zvFAPSGizmo>& gizmo) {
  // The lookup also fails when there is no manager, which would empty `item` for good. Callers
  // therefore check `IsFound()` first.
  const Ref<zvFAPSFile> file = zvFAPSManager::GetFileByAssetId(item);
  if (!file) {
    item.clear();
    return;
  }
  const Ref<zvLibraryIdentity> identity = file->libraryIdentity();
  // The types are compared exactly, so an identity of a class derived from `zvFAPSIdentity` is not
  // passed on.
  if (identity && &identity->GetType() == &zvFAPSIdentity::StaticType() && gizmo) {
    gizmo->UpdateFAPSIdentity(identity.As<zvFAPSIdentity>());
  }
}

void zvFAPSItemDisplay::SpawnAt(const Ref<zvFAPSGizmo>& gizmo, std::string_view source,
                                List<Ref<zvFAPSSpawnInfo>>& spawned, int32_t& total, int32_t maxSpawn) {
  // Pruning comes first so that copies already gone free their places, and `total` is brought up
  // to date even when nothing is placed.
  DropGone(spawned);
  total = spawned.Count();
  if (!gizmo || !gizmo->ValidSpawn()) return;
  // The gizmo may move here, so the volume is tested only afterwards, at the spot where the copy
  // will appear.
  gizmo->UpdateLocation();
  // With a limit of 3, a third copy is placed while 2 stand and a fourth is refused; a limit of 0
  // refuses every copy, and -1 skips the test.
  if (!gizmo->IsGizmoAreaEmpty() || (maxSpawn >= 0 && total >= maxSpawn) || item.empty()) return;
  const Ref<SceneObject> copy =
      zvFAPSManager::InstantiateById(item, gizmo->GetSpawnLocation(), gizmo->GetSpawnRotation());
  if (!copy) return;
  // Reuses a record that the copy already carries, so that it does not end up with two.
  const Ref<zvFAPSSpawnInfo> info = copy->GetOrAdd<zvFAPSSpawnInfo>();
  info->source = source;
  info->FAPSGizmo = gizmo;
  spawned.Add(info);
  total = spawned.Count();
}

// The mini terminal

int32_t zvFAPSMiniTerminal::ScaledLimit(float density, int32_t limit) {
  // A density of 80 leaves the limit as it is. For a limit of 5, density 50 gives 3.125 and so 3,
  // density 100 gives 6.25 and so 6, and density 40 gives 2.5 and so 2.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(density) / 100 * limit * 1.25));
}

// Until the catalogue is found, each frame only looks for it again. The first refresh comes in the
// frame after set-up.
void zvFAPSMiniTerminal::Frame() {
  if (inited) return UpdateTerminal();
  if (zvFAPSManager::IsFound()) SetUp();
}

void zvFAPSMiniTerminal::SetUp() {
  UpdateGizmo(FAPSGizmo);
  if (FAPSGizmo) {
    FAPSGizmo->UnlockGizmo();
    FAPSGizmo->SetGizmoVisibility(gizmoVisible);
  }
  if (terminalParent) terminalParent->SetActive(terminalVisible);
  // Set-up must not run twice: the switch would be hooked again, and `maxSpawn`, which is scaled
  // in place, would shrink or grow once more, for example from 5 to 3 and then to 2 at density 50.
  inited = true;
  if (controllerSwitch) controllerSwitch->onSwitchOn.Add(this, &Self::OnSpawnItem);
  const int density = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 50);
  const int32_t old = maxSpawn;
  maxSpawn = ScaledLimit(static_cast<float>(density), maxSpawn);
  LogInfo("init wioth pop%{} ms:{} omax{}", density, maxSpawn, old);
}

void zvFAPSMiniTerminal::Destroyed() {
  // Unhooks the handler added in `SetUp`, so that the switch does not call a destroyed terminal.
  if (controllerSwitch) controllerSwitch->onSwitchOn.Remove(this, &Self::OnSpawnItem);
}

void zvFAPSMiniTerminal::UpdateTerminal() {
  // Copies that have gone still count until the next pruning. That matters only at the limit, so
  // the list is scanned only then: with 3 of 3 placed and one switched off, the count drops to 2
  // and the terminal can be ready in the same frame.
  if (totalSpawned >= maxSpawn) {
    DropGone(spawnedItems);
    for (const Ref<zvFAPSSpawnInfo>& info : spawnedItems) {
      if (!info->IsValid()) info->RemoveItem();
    }
    totalSpawned = spawnedItems.Count();
  }
  const bool ready = FAPSGizmo && FAPSGizmo->IsGizmoAreaEmpty() && totalSpawned < maxSpawn;
  if (FAPSGizmo) {
    if (ready) {
      FAPSGizmo->UnlockGizmo();
    } else {
      FAPSGizmo->LockGizmo();
    }
  }
  // A hidden terminal still locks and unlocks its gizmo above; only its particle and lamps are
  // left untouched.
  if (!terminalVisible) return;
  if (brokenParticle) brokenParticle->SetEnabled(!ready);
  ShowLamp(availableRenderer, ready);
  ShowLamp(unavailableRenderer, !ready);
}

// `SpawnAt` does not read the gizmo's lock but tests the volume and the limit again itself.
void zvFAPSMiniTerminal::OnSpawnItem() { SpawnAt(FAPSGizmo, sourceIdentity, spawnedItems, totalSpawned, maxSpawn); }

void zvFAPSMiniTerminal::UpdateMaterial(const Ref<Material>& material) {
  if (diskRenderer) diskRenderer->SetSharedMaterial(material);
  if (zvFAPSManager::IsFound()) UpdateGizmo(FAPSGizmo);
}

// The portable spawner

void zvFAPSPortableController::Init() {
  if (zvFAPSManager::IsFound()) UpdateGizmo(FAPSGizmo);
}

// Follows the volume alone, while `CheckLocked` also weighs time and choice. Both set the same
// lock, so the later call decides.
void zvFAPSPortableController::UpdatePortableUnit() {
  const bool empty = FAPSGizmo && FAPSGizmo->IsGizmoAreaEmpty();
  if (FAPSGizmo) {
    if (empty) {
      FAPSGizmo->UnlockGizmo();
    } else {
      FAPSGizmo->LockGizmo();
    }
  }
  ShowLamp(availableRenderer, empty);
  ShowLamp(unavailableRenderer, !empty);
}

void zvFAPSPortableController::AttemptSpawn() { OnSpawnItem(); }

void zvFAPSPortableController::OnSpawnItem() { SpawnAt(FAPSGizmo, sourceIdentity, spawnedItems, totalSpawned, -1); }

void zvFAPSPortableController::UpdateMaterial(const Ref<Material>& material) {
  if (diskRenderer) diskRenderer->SetSharedMaterial(material);
  if (zvFAPSManager::IsFound()) UpdateGizmo(FAPSGizmo);
}

void zvFAPSPortableController::SetTargetAsset(std::string_view assetId) {
  TakeTargetAsset(_currentFAPSAssetId, assetId, FAPSGizmo);
}

void zvFAPSPortableController::CheckLocked() {
  if (!FAPSGizmo) return;
  // `IsLocked()` returns true when placing is allowed, hence the negation. It is asked only once
  // 0.3 seconds have passed on the watch and an item is chosen; at 0.2 seconds the gizmo is locked
  // without asking.
  if (spawnTime().Seconds() < kSpawnInterval || _currentFAPSAssetId.empty() || !FAPSGizmo->IsLocked()) {
    FAPSGizmo->LockGizmo();
  } else {
    FAPSGizmo->UnlockGizmo();
  }
}

// The terminal record

List<std::string>& zvFAPSTerminal::currentAssetDisplayList() {
  if (!_currentAssetDisplayList) _currentAssetDisplayList.emplace();
  return *_currentAssetDisplayList;
}

const std::string& zvFAPSTerminal::selectedAssetId() {
  // An empty id means that nothing is chosen. Without a manager the default is empty too, so the
  // next call asks again.
  if (_selectedAssetId.empty()) _selectedAssetId = zvFAPSManager::defaultAssetId();
  return _selectedAssetId;
}

Ref<SceneObject> zvFAPSTerminal::currentFileAsset() {
  // Returns the prefab itself, not a copy. A failed lookup keeps the last prefab found, which is
  // empty until one lookup succeeds.
  if (const Ref<zvFAPSFile> file = zvFAPSManager::GetFileByAssetId(selectedAssetId()))
    _currentFileAsset = file->filePrefab;
  return _currentFileAsset;
}

}  // namespace game
