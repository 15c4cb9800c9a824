#include "game/wraps/wraps_kind_files.h"

#include "game/wraps/wraps_identity.h"

namespace game {

ZV_DESCRIBE(zvAnatomyFile, "zvWRAPS") { ZV_FIELDS(anatomyId, uiElement, anatomy); }
ZV_DESCRIBE(zvGarmentFile, "zvWRAPS") { ZV_FIELDS(garmentId, uiElement, garmentCollection); }
ZV_DESCRIBE(zvAccessoryFile, "zvWRAPS") { ZV_FIELDS(accessoryId, uiElement, accessoryCollection); }
ZV_DESCRIBE(zvAnatomyLibrary, "zvWRAPS") {}
ZV_DESCRIBE(zvGarmentLibrary, "zvWRAPS") {}
ZV_DESCRIBE(zvAccessoryLibrary, "zvWRAPS") {}

namespace {

/// The identity on the template, else a new one of the kind `Identity`; none without a template.
template <class Identity>
Ref<zvLibraryIdentity> IdentityOf(const Ref<SceneObject>& prefab) {
  if (!prefab) return nullptr;
  if (const auto identity = prefab->Get<zvLibraryIdentity>()) return identity;
  return prefab->Add<Identity>();
}

}  // namespace

Ref<zvLibraryIdentity> zvAnatomyFile::libraryIdentity() { return IdentityOf<zvAnatomyIdentity>(filePrefab); }
Ref<zvLibraryIdentity> zvGarmentFile::libraryIdentity() { return IdentityOf<zvGarmentIdentity>(filePrefab); }
Ref<zvLibraryIdentity> zvAccessoryFile::libraryIdentity() { return IdentityOf<zvAccessoryIdentity>(filePrefab); }

}  // namespace game
