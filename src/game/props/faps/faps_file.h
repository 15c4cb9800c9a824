#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

class zvFAPSIdentity;

/// What kind of thing a spawnable item is.
ZV_ENUM(zvFAPSFileType, ANY = 0, Object = 1, Character = 2, Creature = 4, Vehicle = 8);
ZV_FLAGS(zvFAPSFileType);

/// The shape of the volume in which an item is placed.
ZV_ENUM(zvGizmoShape, CIRCLE, SQUARE, DOT, SQUARE_DOT);

/// Placement hints of an item, as authored.
struct zvFAPSSpawnProfile {
  ZV_STRUCT(zvFAPSSpawnProfile);

  bool detectWaterSurface = false;
  zvGizmoShape gizmoShape = zvGizmoShape::CIRCLE;
  float itemScale = 1;
  float gizmoHeight = 1;
  float gizmoWidth = 1;
  float gizmoDepth = 1;
};

/// One spawnable item of a catalogue.
class zvFAPSFile : public zvLibraryFile {
  ZV_TYPE(zvFAPSFile, zvLibraryFile);

 public:
  zvFAPSFileType fileType = zvFAPSFileType::Object;
  Ref<Material> FloppyDiskMaterial;  ///< Its disk in the pickers and the rewards.
  zvFAPSSpawnProfile spawnProfile;

  /// The template's spawnable identity, which it is given if it has none.
  Ref<zvLibraryIdentity> libraryIdentity() override;

 private:
  Ref<zvFAPSIdentity> _FAPSIdentity;
};

/// A catalogue of spawnable items.
class zvFAPSLibrary : public zvLibrary<zvFAPSFile> {
  ZV_TYPE(zvFAPSLibrary, zvLibrary<zvFAPSFile>);

 public:
  Ref<Material> defaultMaterial;
};

/// One category of the spawnable items.
struct zvFAPSLibraryEntry {
  ZV_STRUCT(zvFAPSLibraryEntry);

  std::string label;
  std::string displayLabel;
  Ref<zvFAPSLibrary> library;
  bool hideInScene = false;  ///< The picker leaves it out.
};

/// The disks that a terminal offers.
class zvFAPSDefinition : public DataAsset {
  ZV_TYPE(zvFAPSDefinition, DataAsset);

 public:
  List<std::string> availabledisks;

  List<std::string> GetUnlockedFAPSDisks() const { return availabledisks; }
};

/// Authored notes on a collection of items, which nothing reads.
class zvFAPSCollectionInfo : public Component {
  ZV_TYPE(zvFAPSCollectionInfo, Component);

 public:
  int currentTabIndex = -1;
  List<std::string> requiredItems;
  bool allowAllUnlocked = false;
};

}  // namespace game
