/*
 * Finds or creates the identity on a file's template, puts its materials on renderers, and groups
 * a library's files by kind.
 */
#include "game/wraps/wraps_file.h"

#include "game/wraps/wraps_identity.h"

namespace game {

ZV_DESCRIBE(zvWRAPSFile, "zvWRAPS") { ZV_FIELDS(fileType, skin, skinCount, skinList, previewTexture); }
ZV_DESCRIBE(zvWRAPSLibrary, "zvWRAPS") {}

Ref<zvLibraryIdentity> zvWRAPSFile::libraryIdentity() {
  if (!filePrefab) return nullptr;
  if (const auto identity = filePrefab->Get<zvLibraryIdentity>()) return identity;
  // The new identity stays on the template, so the next call finds it above instead of adding a
  // second.
  if (fileType == zvWRAPSFileType::Garment) return filePrefab->Add<zvGarmentIdentity>();
  if (fileType == zvWRAPSFileType::Anatomy) return filePrefab->Add<zvAnatomyIdentity>();
  return nullptr;
}

void zvWRAPSFile::ApplyTo(const Ref<Renderer>& renderer) const {
  if (!renderer) return;
  // The count decides, not the list: at 1, `skinList` is ignored, and without a `skin` the
  // renderer is left unchanged.
  if (skinCount >= 2) {
    renderer->SetSharedMaterials(skinList);
  } else if (skin) {
    renderer->SetSharedMaterial(skin);
  }
}

OrderedMap<zvWRAPSFileType, List<Ref<zvWRAPSFile>>> zvWRAPSLibrary::GetFilesByType() const {
  OrderedMap<zvWRAPSFileType, List<Ref<zvWRAPSFile>>> byType;
  for (const Ref<zvWRAPSFile>& file : Files()) byType[file->fileType].Add(file);
  return byType;
}

}  // namespace game
