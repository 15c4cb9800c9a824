/*
 * Describes the spawnable-item types and their fields, and makes sure that an item's prefab
 * carries a zvFAPSIdentity, which is looked up or added on the first request and then remembered.
 */
#include "game/props/faps/faps_file.h"

#include "engine/render/material.h"
#include "game/props/faps/faps_identity.h"

namespace game {

ZV_DESCRIBE(zvFAPSSpawnProfile, "zvFAPS") {
  ZV_FIELDS(detectWaterSurface, gizmoShape, itemScale, gizmoHeight, gizmoWidth, gizmoDepth);
}
ZV_DESCRIBE(zvFAPSFile, "zvFAPS") { ZV_FIELDS(fileType, FloppyDiskMaterial, spawnProfile); }
ZV_DESCRIBE(zvFAPSLibrary, "zvFAPS") { ZV_FIELDS(defaultMaterial); }
ZV_DESCRIBE(zvFAPSLibraryEntry, "zvFAPS") { ZV_FIELDS(label, displayLabel, library, hideInScene); }
ZV_DESCRIBE(zvFAPSDefinition, "zvFAPS") { ZV_FIELDS(availabledisks); }
ZV_DESCRIBE(zvFAPSCollectionInfo, "zvFAPS") { ZV_FIELDS(currentTabIndex, requiredItems, allowAllUnlocked); }

Ref<zvLibraryIdentity> zvFAPSFile::libraryIdentity() {
  if (!filePrefab) return nullptr;
  // Once found or added, the identity is returned without searching the prefab again.
  if (_FAPSIdentity) return _FAPSIdentity;
  _FAPSIdentity = filePrefab->Get<zvFAPSIdentity>();
  if (!_FAPSIdentity) {
    // A plain identity that the catalogue gave it earlier makes way for the spawnable one.
    if (const auto plain = filePrefab->Get<zvLibraryIdentity>()) engine::Destroy(plain);
    // This alters the prefab itself, so merely asking for the identity can change it.
    _FAPSIdentity = filePrefab->Add<zvFAPSIdentity>();
  }
  return _FAPSIdentity;
}

}  // namespace game
