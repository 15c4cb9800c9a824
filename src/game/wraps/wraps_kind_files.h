#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

class zvAccessoryCollection;
class zvAnatomy;
class zvGarmentCollection;

/// A catalogue entry of one piece of the body, with its pieces and its picture in the wardrobe.
class zvAnatomyFile : public zvLibraryFile {
  ZV_TYPE(zvAnatomyFile, zvLibraryFile);

 public:
  std::string anatomyId;
  Ref<SceneObject> uiElement;
  Ref<zvAnatomy> anatomy;

  /// Its template is given a body identity if it has none.
  Ref<zvLibraryIdentity> libraryIdentity() override;
};

/// A catalogue entry of one garment.
class zvGarmentFile : public zvLibraryFile {
  ZV_TYPE(zvGarmentFile, zvLibraryFile);

 public:
  std::string garmentId;
  Ref<SceneObject> uiElement;
  Ref<zvGarmentCollection> garmentCollection;

  Ref<zvLibraryIdentity> libraryIdentity() override;
};

/// A catalogue entry of one accessory.
class zvAccessoryFile : public zvLibraryFile {
  ZV_TYPE(zvAccessoryFile, zvLibraryFile);

 public:
  std::string accessoryId;
  Ref<SceneObject> uiElement;
  Ref<zvAccessoryCollection> accessoryCollection;

  Ref<zvLibraryIdentity> libraryIdentity() override;
};

/// A creature's catalogue of pieces of the body, kept beside its wearable libraries.
class zvAnatomyLibrary : public zvLibrary<zvAnatomyFile> {
  ZV_TYPE(zvAnatomyLibrary, zvLibrary<zvAnatomyFile>);
};

/// A creature's catalogue of garments, kept beside its wearable libraries.
class zvGarmentLibrary : public zvLibrary<zvGarmentFile> {
  ZV_TYPE(zvGarmentLibrary, zvLibrary<zvGarmentFile>);
};

/// A creature's catalogue of accessories, kept beside its wearable libraries.
class zvAccessoryLibrary : public zvLibrary<zvAccessoryFile> {
  ZV_TYPE(zvAccessoryLibrary, zvLibrary<zvAccessoryFile>);
};

}  // namespace game
