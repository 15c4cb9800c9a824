#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

// TODO(costumes): these are only declared.

class zvWRAPSCostumeEntry;

/// A costume's entry in a catalogue.
class zvWRAPSCostumeFile : public zvLibraryFile {
  ZV_TYPE(zvWRAPSCostumeFile, zvLibraryFile);

 public:
  Ref<zvWRAPSCostumeEntry> costume;
};

/// A catalogue of costumes.
class zvWRAPSCostumeLibrary : public zvLibrary<zvWRAPSCostumeFile> {
  ZV_TYPE(zvWRAPSCostumeLibrary, zvLibrary<zvWRAPSCostumeFile>);
};

/// A catalogue under the name that the pickers show.
struct zvCostumeLibraryEntry {
  ZV_STRUCT(zvCostumeLibraryEntry);

  std::string label;
  bool unlocked = false;  ///< All of its costumes are free.
  Ref<zvWRAPSCostumeLibrary> library;
};

}  // namespace game
