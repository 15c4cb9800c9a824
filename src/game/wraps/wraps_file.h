#pragma once

#include "engine/render/renderer.h"
#include "game/core/library.h"
#include "game/prelude.h"
#include "game/wraps/wraps_types.h"

namespace game {

/// One wearable thing in one colouring.
class zvWRAPSFile : public zvLibraryFile {
  ZV_TYPE(zvWRAPSFile, zvLibraryFile);

 public:
  zvWRAPSFileType fileType = zvWRAPSFileType::Anatomy;
  Ref<Material> skin;  ///< Without any skin, pieces keep the materials of their models.
  int skinCount = 1;
  List<Ref<Material>> skinList;  ///< In place of `skin` when `skinCount` is 2 or more.
  Ref<Texture> previewTexture;

  /// A garment's or anatomy's template is given an identity if it has none.
  Ref<zvLibraryIdentity> libraryIdentity() override;

  Ref<Material> SkinForSlot(int slot) const {
    return slot < skinCount && skinList.HasIndex(slot) ? skinList[slot] : skin;
  }
  /// Gives the skin or the skins to `renderer`, which may be empty.
  void ApplyTo(const Ref<Renderer>& renderer) const;
};

/// A catalogue of wearable things.
class zvWRAPSLibrary : public zvLibrary<zvWRAPSFile> {
  ZV_TYPE(zvWRAPSLibrary, zvLibrary<zvWRAPSFile>);

 public:
  List<Ref<zvWRAPSFile>> GetFilesOfType(zvWRAPSFileType type) const { return GetFilesByType().Get(type); }
  List<Ref<zvWRAPSFile>> GetGarmentFiles() const { return GetFilesOfType(zvWRAPSFileType::Garment); }
  List<Ref<zvWRAPSFile>> GetAnatomyFile() const { return GetFilesOfType(zvWRAPSFileType::Anatomy); }
  OrderedMap<zvWRAPSFileType, List<Ref<zvWRAPSFile>>> GetFilesByType() const;
};

}  // namespace game
