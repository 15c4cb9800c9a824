#pragma once

#include "game/prelude.h"
#include "game/ui/player_menu_type.h"

namespace game {

class zvPlayer;
class zvUICamera;

/// Opens and closes the menu of the player who controls this avatar. The scene decides which menu that is.
class zvPlayerMenuManager : public Component {
  ZV_TYPE(zvPlayerMenuManager, Component);

 public:
  /// The scene's type, with the phone standing in for the in-game menu.
  static zvPlayerMenuType GetMenuType();

  /// Asks the layer itself, which may have been closed in other ways.
  bool menuActive() const;

  /// Call once in each input step.
  void ProcessInput(const Ref<zvPlayer>& player);
  // These do nothing before the first input step.
  void ToggleMenu(const Ref<zvPlayer>& player);
  void ActivateMenu(const Ref<zvPlayer>& player);
  void DeactivateMenu(const Ref<zvPlayer>& player);
  /// Closes the menu of the player's avatar; nothing for a player without one.
  static void CloseMenuOf(const Ref<zvPlayer>& player);

 private:
  /// The camera that holds the menu's layer.
  Ref<zvUICamera> MenuCamera() const;

  Ref<zvUICamera> _UICamera;
};

}  // namespace game
