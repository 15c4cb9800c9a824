#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"

namespace game {

/// Puts an avatar together from its anatomy and what it wears.
// TODO(wraps): only declared.
class zvWRAPSAssembler : public zvAvatarManager {
  ZV_TYPE(zvWRAPSAssembler, zvAvatarManager);

 public:
  void RemoveAllItems() {}
  void ReleaseDynamicItems() {}
  void ProcessLateUpdate() {}
  List<std::string> GetCurrentClothes() const { return {}; }
  List<std::string> GetCurrentCostume() const { return {}; }
  void ReplaceAllItems(const List<std::string>& /*assetIds*/) {}
};

}  // namespace game
