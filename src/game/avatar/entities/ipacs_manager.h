#pragma once

#include "game/core/library.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvIPACSAvatarProfile;

/// A character of the catalogue.
class zvIPACSLibraryFile : public zvLibraryFile {
  ZV_TYPE(zvIPACSLibraryFile, zvLibraryFile);

 public:
  Ref<zvIPACSAvatarProfile> profile;
};

/// A catalogue of characters.
class zvIPACSLibrary : public zvLibrary<zvIPACSLibraryFile> {
  ZV_TYPE(zvIPACSLibrary, zvLibrary<zvIPACSLibraryFile>);
};

/// One of the catalogues that the character manager searches.
struct zvIPACSSet {
  ZV_STRUCT(zvIPACSSet);

  Ref<zvIPACSLibrary> library;
};

/// Finds a catalogued character by its asset id.
class zvIPACSManager : public zvSingleton<zvIPACSManager> {
  ZV_TYPE(zvIPACSManager, zvSingleton<zvIPACSManager>);

 public:
  List<zvIPACSSet> collectableSets;  ///< Searched in order.

  /// From the first set that holds exactly that id; else what the last catalogue offered in its place.
  static Ref<zvIPACSLibraryFile> GetFileByAssetId(std::string_view assetId);
  static List<Ref<zvIPACSLibraryFile>> GetAllIPACSFiles();
};

/// Stands in the scene for the characters that something needs.
class zvIPACSSpawnableItem : public Component {
  ZV_TYPE(zvIPACSSpawnableItem, Component);

 public:
  int currentTabIndex = 0;
  List<std::string> requiredItems;  ///< Asset ids, the first found wins.

  Ref<zvIPACSLibraryFile> GetAvatarFile() const;
};

}  // namespace game
