#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvWRAPSFile;

/// The catalogue of everything that can be worn.
// TODO(wraps): only declared.
class zvWRAPSManager : public zvSingleton<zvWRAPSManager> {
  ZV_TYPE(zvWRAPSManager, zvSingleton<zvWRAPSManager>);

 public:
  static bool IsEasymode(std::string_view /*assetId*/) { return false; }
  static std::shared_ptr<zvWRAPSFile> GetFileByAssetId(zvCreatureType /*creature*/, std::string_view /*assetId*/) {
    return nullptr;
  }
};

}  // namespace game
