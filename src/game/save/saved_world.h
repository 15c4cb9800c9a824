#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The saved state of the world being played.
// TODO(save): only declared; it holds the counters in memory alone.
class zvSavedWorld : public zvSingleton<zvSavedWorld> {
  ZV_TYPE(zvSavedWorld, zvSingleton<zvSavedWorld>);

 public:
  static void SaveNADSValue(std::string_view nadsId, int value, std::string_view avatarId) {
    Instance()->_nads[nadsId][avatarId] = value;
  }
  static int GetNADSValue(std::string_view nadsId, int defaultValue, std::string_view avatarId) {
    return Instance()->_nads[nadsId].Get(avatarId, defaultValue);
  }
  static OrderedMap<std::string, int> AvatarNADS(std::string_view nadsId) {
    auto values = Instance()->_nads[nadsId];
    values.Remove("");
    return values;
  }

 private:
  OrderedMap<std::string, OrderedMap<std::string, int>> _nads;
};

}  // namespace game
