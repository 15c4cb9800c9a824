#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// An accessory that a frog may wear, from the costume tables.
struct zvAccessoryProfile {
  std::string id;
  std::string target;  ///< The slot it goes on.
};

/// Reads the costume tables and dresses the older frogs. Does nothing yet.
// TODO(older frogs): the costume tables; only what the frog asks of them is declared.
class zvCostumeManager {
 public:
  static void SetNPCAccessory(std::string_view /*accessoryId*/, const Ref<zvFrogPlayer>& /*frog*/) {
    LogNotBuilt("zvCostumeManager.SetNPCAccessory");
  }
  static void StartAccessories(int /*pNum*/) { LogNotBuilt("zvCostumeManager.StartAccessories"); }
  /// The skin of that player's outfit, or none.
  static Ref<Material> GetMaterial(int /*pNum*/) {
    LogNotBuilt("zvCostumeManager.GetMaterial");
    return nullptr;
  }
  static bool IsSubstance(int /*pNum*/) {
    LogNotBuilt("zvCostumeManager.IsSubstance");
    return false;
  }
  static bool CheckAccessoryUnlocked(std::string_view /*accessoryId*/, int /*pNum*/) {
    LogNotBuilt("zvCostumeManager.CheckAccessoryUnlocked");
    return false;
  }
  static std::optional<zvAccessoryProfile> GetAccessoryProfileByName(std::string_view /*accessoryId*/) {
    LogNotBuilt("zvCostumeManager.GetAccessoryProfileByName");
    return std::nullopt;
  }
};

}  // namespace game
