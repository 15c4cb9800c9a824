/*
 * Keeps the asset id on a catalogue file and the one on its prefab's identity component in
 * agreement.
 */
#include "game/core/library.h"

namespace game {

ZV_DESCRIBE(zvLibraryIdentity, "zvLib") { ZV_FIELDS(assetId); }
ZV_DESCRIBE(zvLibraryFile, "zvLib") { ZV_FIELDS(id, description, filePrefab, assetId, showSettingsMenu); }
ZV_DESCRIBE(zvDirectoryFile, "zvLib") {}

bool zvLibraryIdentity::SyncIdentity(zvLibraryFile& file, bool forceNewValue) {
  if (assetId == file.assetId) return false;
  // An empty or overruled identity takes the file's id. Otherwise the identity wins: "a" here and
  // "b" in the file leaves both as "a".
  if (forceNewValue || assetId.empty()) {
    assetId = file.assetId;
  } else {
    file.assetId = assetId;
  }
  return true;
}

Ref<zvLibraryIdentity> zvLibraryFile::libraryIdentity() {
  // Asking for the identity adds the component to a prefab that lacks one.
  return filePrefab ? filePrefab->GetOrAdd<zvLibraryIdentity>() : nullptr;
}

}  // namespace game
