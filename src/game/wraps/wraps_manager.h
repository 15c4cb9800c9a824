#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The catalogue of everything that can be worn.
// TODO(wraps): only declared.
class zvWRAPSManager : public zvSingleton<zvWRAPSManager> {
  ZV_TYPE(zvWRAPSManager, zvSingleton<zvWRAPSManager>);

 public:
  static bool IsEasymode(std::string_view /*assetId*/) { return false; }
};

}  // namespace game
