#pragma once

#include "game/core/library.h"
#include "game/prelude.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvAccessoryLibrary;
class zvAnatomyLibrary;
class zvCharacterRig;
class zvGarmentLibrary;
class zvWRAPSCostumeLibrary;
class zvWRAPSDefinition;
class zvWRAPSLibrary;

ZV_ENUM(zvRigType, ANY = 0, Frog = 1, Pig = 2, Alligator = 4, Shark = 8, Bear = 16, Shark_old = 32, Snowman = 64,
        Worm = 128);
ZV_FLAGS(zvRigType);

/// A rig's template, under the rig's name.
class zvRigFile : public zvLibraryFile {
  ZV_TYPE(zvRigFile, zvLibraryFile);

 public:
  zvRigType fileType = zvRigType::Frog;
};

/// The rigs of one creature.
class zvRigLibrary : public zvLibrary<zvRigFile> {
  ZV_TYPE(zvRigLibrary, zvLibrary<zvRigFile>);

 public:
  Ref<zvCharacterRig> defaultRig;
};

/// One of the libraries that a directory searches.
class zvWRAPSDirectoryFile : public zvLibraryFile {
  ZV_TYPE(zvWRAPSDirectoryFile, zvLibraryFile);

 public:
  zvWRAPSFileType entryType = zvWRAPSFileType::System;
  Ref<zvWRAPSLibrary> library;
};

/// All that one kind of creature can wear, and its rigs.
class zvWRAPSDirectory : public zvLibrary<zvWRAPSDirectoryFile> {
  ZV_TYPE(zvWRAPSDirectory, zvLibrary<zvWRAPSDirectoryFile>);

 public:
  bool hasDefaultFiles = false;
  Ref<zvWRAPSDefinition> defaultFiles;  ///< An outfit of its own; no look-up answers with it.
  std::string id;
  Ref<zvGarmentLibrary> garmentLibrary;
  Ref<zvAnatomyLibrary> anatomyLibrary;
  Ref<zvAccessoryLibrary> accessoryLibrary;
  Ref<zvRigLibrary> rigLibrary;
  Ref<zvWRAPSCostumeLibrary> costumeLibrary;

  /// In the order in which they are searched.
  List<Ref<zvWRAPSLibrary>> Libraries() const;
};

}  // namespace game
