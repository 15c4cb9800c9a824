#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

struct zvAccessoryProfile;

/// The slots of an older frog on which accessories are worn. Does nothing yet.
// TODO(older frogs): the slots themselves; only what the frog asks of them is declared.
class zvAccessoriesManager : public Component {
  ZV_TYPE(zvAccessoriesManager, Component);

 public:
  int playerNum = 0;

  void init(int number) {
    LogNotBuilt("zvAccessoriesManager.init");
    playerNum = number;
  }
  bool HasAccessory(std::string_view /*slot*/, std::string_view /*id*/) {
    LogNotBuilt("zvAccessoriesManager.HasAccessory");
    return false;
  }
  void RemoveAccessory(std::string_view /*slot*/, std::string_view /*id*/) {
    LogNotBuilt("zvAccessoriesManager.RemoveAccessory");
  }
  /// Does nothing yet.
  void DropAccessories() { LogNotBuilt("zvAccessoriesManager.DropAccessories"); }
  void AddAccessory(const zvAccessoryProfile& /*profile*/) { LogNotBuilt("zvAccessoriesManager.AddAccessory"); }
};

}  // namespace game
