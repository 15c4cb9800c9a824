#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

class zvWRAPSCostumeEntry;

/// The family of creature that a costume file is for.
ZV_ENUM(zvCostumeType, ANY = 0, Frog = 1, Pig = 2, Alligator = 4, Shark = 8, Bear = 16);
ZV_FLAGS(zvCostumeType);

/// A costume's entry in a catalogue, with its pictures. Its asset id is its costume's.
class zvWRAPSCostumeFile : public zvLibraryFile {
  ZV_TYPE(zvWRAPSCostumeFile, zvLibraryFile);

 public:
  zvCostumeType fileType = zvCostumeType::Frog;
  Ref<zvWRAPSCostumeEntry> costume;
  Ref<Sprite> fullSprite;         ///< The whole body: the pickers' icon, and sign boards.
  Ref<Sprite> closeSprite;        ///< Close up.
  bool useDisplayPrefab = false;  ///< Pickers show a copy of `displayPrefab` rather than `fullSprite`.

  Ref<SceneObject> displayPrefab() const { return filePrefab; }
};

/// A catalogue of costumes.
class zvWRAPSCostumeLibrary : public zvLibrary<zvWRAPSCostumeFile> {
  ZV_TYPE(zvWRAPSCostumeLibrary, zvLibrary<zvWRAPSCostumeFile>);
};

/// A catalogue of costumes that are won.
class zvWRAPSUnlockableItemLibrary : public zvLibrary<zvWRAPSCostumeFile> {
  ZV_TYPE(zvWRAPSUnlockableItemLibrary, zvLibrary<zvWRAPSCostumeFile>);
};

/// A catalogue under the name that the pickers show.
struct zvCostumeLibraryEntry {
  ZV_STRUCT(zvCostumeLibraryEntry);

  std::string label;
  bool unlocked = false;  ///< All of its costumes are free.
  Ref<zvWRAPSCostumeLibrary> library;
};

/// What a wardrobe offers: catalogues by name, and single costumes.
class zvWardrobeCostumeData : public Component {
  ZV_TYPE(zvWardrobeCostumeData, Component);

 public:
  List<zvCostumeLibraryEntry> libraryEntries;
  List<Ref<zvWRAPSCostumeEntry>> costumeEntries;
};

}  // namespace game
