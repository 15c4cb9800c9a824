#pragma once

#include "game/core/file_register.h"
#include "game/core/library.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvNADSObject;

ZV_ENUM(zvNADSFileType, World, Inventory);

/// The catalogue entry of a counter.
class zvNADSFile : public zvLibraryFile {
  ZV_TYPE(zvNADSFile, zvLibraryFile);

 public:
  zvNADSFileType fileType = zvNADSFileType::World;
  Ref<Sprite> icon;
  Ref<zvNADSObject> nadsObject;
};

/// A catalogue of counters.
class zvNADSLibrary : public zvLibrary<zvNADSFile> {
  ZV_TYPE(zvNADSLibrary, zvLibrary<zvNADSFile>);

 public:
  zvNADSFileType defaultNADSType = zvNADSFileType::World;
};

/// One of the manager's catalogues.
struct zvNADSLibraryEntry {
  ZV_STRUCT(zvNADSLibraryEntry);

  std::string label;
  Ref<zvNADSLibrary> library;
};

/// Ties the counters, which outlive every scene, to the save of the world being played.
class zvNADSManager : public zvSingleton<zvNADSManager> {
  ZV_TYPE(zvNADSManager, zvSingleton<zvNADSManager>);

 public:
  List<zvNADSLibraryEntry> nadsLibraryEntries;

  /// Writes all of the counter's values into the saved world, if there is one.
  static void SaveNADSObject(const Ref<zvNADSObject>& counter);
  /// Fills a catalogued counter from the saved world, the first time in this scene that it is asked to.
  static void RequestPopulateNADSObject(const Ref<zvNADSObject>& counter);
  static Ref<zvNADSFile> GetFileByAssetId(std::string_view assetId);

 protected:
  void Init() override { GenerateFileByAssetList(); }

 private:
  void GenerateFileByAssetList();

  zvFileRegister<zvNADSFile> _fileByAssetId;
  OrderedMap<std::string, bool> _populatedById;
};

}  // namespace game
