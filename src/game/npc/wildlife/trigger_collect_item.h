#pragma once

#include "game/core/objects/interactive_object.h"
#include "game/prelude.h"

namespace game {

/// The bloody pilot hat left lying about: taken, it is unlocked for every player and put on the one who took it.
class zvTriggerCollectItem : public zvInteractiveObject {
  ZV_TYPE(zvTriggerCollectItem, zvInteractiveObject);

 public:
  static constexpr std::string_view kAccessory = "pilothatbloody";
  static constexpr std::string_view kMessage = "pilothatbloodymessage";

  void Initialize() override;
  /// From the scene: the player number that took it.
  void ActivateItem(int playerNum);
};

}  // namespace game
