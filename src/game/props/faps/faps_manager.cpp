/*
 * Builds an index from asset id to catalogue file and answers lookups from it. The static methods
 * go through `instance()`, which finds the scene's manager and builds the index on first use.
 * Without a manager they give back an empty result instead of failing, so callers must test what
 * they get.
 */
#include "game/props/faps/faps_manager.h"

#include "engine/render/material.h"
#include "game/core/objects/object.h"
#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvFAPSManager, "zvFAPS") { ZV_FIELDS(_defaultDiskMaterial, _categoryDiskMaterial, FAPSLibraryEntries); }

Ref<zvFAPSManager> zvFAPSManager::instance() {
  const auto cached = FindManager<zvFAPSManager>({.byName = "zvFAPSManager"});
  if (!cached) {
    LogInfo("requesting zvFAPS but not available");
    return nullptr;
  }
  // The exchange sets the flag before the build, so later calls skip it and the index is built
  // here once.
  if (!std::exchange(cached->inited, true)) {
    LogInfo("attempt to instantiate the instance");
    cached->GenerateFileByAssetList();
  }
  return cached;
}

void zvFAPSManager::Destroyed() {
  // Clears the cached pointer so that it does not outlive this object; a cache that already holds
  // another manager is left alone.
  if (CachedManager<zvFAPSManager>() == this) CachedManager<zvFAPSManager>() = nullptr;
}

void zvFAPSManager::GenerateFileByAssetList() {
  LogInfo("attempt to instantiate the instance");
  // A repeated call starts from an empty index, but a default id that is already set stays.
  auto& byId = fileByAssetId.emplace();
  for (const zvFAPSLibraryEntry& entry : FAPSLibraryEntries) {
    if (!entry.library) continue;
    for (const auto& file : entry.library->fileList) {
      if (!file) continue;
      if (_defaultAssetId.empty()) _defaultAssetId = file->assetId;
      // The first file with an id keeps it. Libraries holding A, B and then B, C give an index of
      // A, B and C, with B from the first library and A as the default.
      if (byId.Contains(file->assetId)) {
        LogError("duplicate file {} {}", file->assetId, file->id);
        continue;
      }
      byId.Set(file->assetId, file.get());
    }
  }
}

Ref<zvFAPSFile> zvFAPSManager::GetFileByAssetId(std::string_view assetId) {
  const auto self = instance();
  if (!self) return nullptr;
  // Covers a manager whose `inited` flag was set without the index having been built.
  if (!self->fileByAssetId) self->GenerateFileByAssetList();
  const auto file = self->fileByAssetId->Get(std::string(assetId));
  if (!file) LogInfo("FAPS FILE NOT FOUND {}", assetId);
  return file;
}

Ref<SceneObject> zvFAPSManager::InstantiateById(std::string_view assetId, const Vec3& position, const Quat& rotation) {
  const auto file = GetFileByAssetId(assetId);
  if (!file || !file->filePrefab) return nullptr;
  const Ref<SceneObject> copy = Instantiate(file->filePrefab, position, rotation);
  // Initialises the object at once, so that the caller gets the copy with that step already done.
  if (const auto object = zvObject::ScanUpwardForzvObject(copy)) object->ForceInit();
  return copy;
}

List<Ref<zvFAPSFile>> zvFAPSManager::GetAllFAPSFiles() {
  List<Ref<zvFAPSFile>> files;
  const auto self = instance();
  if (!self) return files;
  if (!self->fileByAssetId) self->GenerateFileByAssetList();
  for (const auto& [id, file] : *self->fileByAssetId) files.Add(file);
  return files;
}

List<zvFAPSLibraryEntry> zvFAPSManager::GetFAPSLibraryEntries() {
  const auto self = instance();
  return self ? self->FAPSLibraryEntries : List<zvFAPSLibraryEntry>{};
}

std::string zvFAPSManager::GetDisplayLabel(std::string_view label) {
  std::string shown(kNoLabel);
  for (const zvFAPSLibraryEntry& entry : GetFAPSLibraryEntries()) {
    // The loop runs on after a match, which is why the last category of a label decides; with no
    // match `kNoLabel` remains.
    if (entry.label == label) shown = entry.displayLabel;
  }
  return shown;
}

std::string zvFAPSManager::defaultAssetId() {
  const auto self = instance();
  return self ? self->_defaultAssetId : "";
}

Ref<Material> zvFAPSManager::defaultDiskMaterial() {
  const auto self = instance();
  return self ? self->_defaultDiskMaterial : nullptr;
}

Ref<Material> zvFAPSManager::categoryDiskMaterial() {
  const auto self = instance();
  return self ? self->_categoryDiskMaterial : nullptr;
}

}  // namespace game
