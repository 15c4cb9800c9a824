#pragma once

#include "game/prelude.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvLibraryIdentity;
class zvWRAPSAsset;

/// One thing that an avatar wears.
class zvWRAPSItem {
 public:
  std::string assetId;
  std::string identityId;
  zvWRAPSFileType WRAPSFileType = zvWRAPSFileType::Anatomy;
  List<Ref<zvWRAPSAsset>> assets;        ///< On the avatar.
  List<Ref<zvWRAPSAsset>> sourceAssets;  ///< Their templates.
  Ref<zvLibraryIdentity> identity;
  bool deleted = false;   ///< Being taken off.
  bool replaced = false;  ///< Being superseded by an item of the same identity.
};

}  // namespace game
