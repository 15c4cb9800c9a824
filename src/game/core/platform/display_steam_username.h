#pragma once

#include "game/prelude.h"

namespace game {

class TextDisplaySprites;

/// Shows the user's name in sprite letters, shrinking its parent until the name fits.
class zvDisplaySteamUsername : public Component {
  ZV_TYPE(zvDisplaySteamUsername, Component);

 public:
  Ref<TextDisplaySprites> textDisplay;  ///< The one on its own object when empty.

  void DisplayName(std::string_view name);

 protected:
  void Started() override;

 private:
  std::string _lastUsername;
};

}  // namespace game
