/*
 * Takes the game from launch to its menus through three components that share no state. One loads
 * scene 1 as soon as it starts, one hands over to the navigator after a short count of frames, and
 * one waits for the player's submit action before it loads the navigation scene.
 */
#include "game/core/scenes/start_up.h"

#include "game/core/lists.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/menus/settings_panels.h"

namespace game {

ZV_DESCRIBE(zvFirstScene, "") {}

void zvFirstScene::Started() {
  // The stored volumes reach the mixer before anything plays.
  InitSoundVolumes(nullptr);
  World::Get().LoadScene(1);
}

ZV_DESCRIBE(zvLoadingScreenRelay, "") { ZV_OPERATIONS(LoadScene); }

void zvLoadingScreenRelay::LoadScene() { zvSceneNavigator::LoadTargetScene(); }

void zvLoadingScreenRelay::Frame() {
  constexpr int kFrameToLoad = 3;
  // Equality makes this fire once: frames 1 and 2 only count, frame 3 loads, and later frames do
  // nothing while the scene lingers.
  if (++_framesSeen == kFrameToLoad) LoadScene();
}

ZV_DESCRIBE(zvWaitForSteamLoad, "") {
  ZV_FIELDS(connectedGO, connectingGO);
  ZV_OPERATIONS(GoMenu, GoNotConnected);
}

void zvWaitForSteamLoad::GoMenu() { World::Get().LoadScene("navigation"); }
void zvWaitForSteamLoad::GoNotConnected() { World::Get().LoadScene("notconnected"); }

void zvWaitForSteamLoad::Frame() {
  if (!_isConnected) ShowConnected(true);
  const Ref<zvPlayer> player = zvPlayerManagement::GetUniversalPlayer();
  if (player && player->Actions && player->Actions->Submit.WasPressed()) GoMenu();
}

void zvWaitForSteamLoad::ShowConnected(bool connected) {
  _isConnected = connected;
  SetAllActive(connectedGO, connected);
  SetAllActive(connectingGO, !connected);
}

}  // namespace game
