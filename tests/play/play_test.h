#pragma once

#include "game/prelude.h"
#include "support/player_test.h"

namespace game {

class zvAvatar;

/// Plays the shipped game headless, as a player with a fresh installation would.
class Play : public PlayerTest {
 protected:
  /// Goes to a scene as the menus do, and runs until it has finished loading.
  void EnterScene(std::string_view name);
  /// The same for the home town, with the settings that leaving the title screen gives.
  void EnterTown();
  /// In the home town, moves the green frog's home to `at`, then joins by Space and picks that frog on the plinths
  /// by Space again. Answers the frog of the one player; empty when none was picked.
  Ref<zvAvatar> PickTheGreenFrogByKeys(const Vec3& at, const Quat& rotation);
  /// Fails the test if the scene is still loading after half a minute.
  void WaitUntilLoaded();

  /// The active object of that name or path in the loaded scenes; empty when there is none.
  static Ref<SceneObject> Find(std::string_view name) { return World::Get().FindByName(name); }
};

}  // namespace game
