/*
 * Keeps the list of places a player may travel to and sends them there. Leaving through a spawn
 * point's cubicle or pad saves its destination as available; the manager scans the loaded scenes
 * for such points and joins the saved ones with the world entries in sceneSpawnPoints. Activating
 * a destination either loads another world's scene or hands the player's avatar to a point's
 * controller. Activation searches only the points already scanned, so a scan must come before it.
 */
#include "game/mechanics/spawn_points.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/save/saved_world.h"

namespace game {

ZV_DESCRIBE(zvSpawnLocationData, "zvMechanics") { ZV_FIELDS(destination, description, displaySprite, scene); }

ZV_DESCRIBE(zvSpawnPoint, "zvMechanics") {
  ZV_FIELDS(locationData);
  ZV_OPERATIONS(PlayerExit);
}

ZV_DESCRIBE(zvSpawnPointManager, "zvMechanics") { ZV_FIELDS(sceneSpawnPoints); }

Ref<zvAvatarController> zvSpawnPoint::avatarController() {
  // A controller once found is kept; while there is none, each call looks again.
  if (!_avatarController) _avatarController = Get<zvAvatarController>();
  return _avatarController;
}

bool zvSpawnPoint::isAvailable() {
  const auto controller = avatarController();
  return controller && controller->available();
}

void zvSpawnPoint::Started() {
  // Exactly these two kinds: a subclass of either subscribes nothing.
  const auto controller = avatarController();
  if (!controller) return;
  if (&controller->GetType() == &zvPortalooAvatarController::StaticType()) {
    controller.As<zvPortalooAvatarController>()->OnPreExitPortaloo.Add(this, &Self::PlayerExit);
  } else if (&controller->GetType() == &zvTeleportPadAvatarController::StaticType()) {
    controller.As<zvTeleportPadAvatarController>()->OnPreExitTeleport.Add(this, &Self::PlayerExit);
  }
}

void zvSpawnPoint::TakePlayer(const Ref<zvPlayer>& player) {
  const auto controller = avatarController();
  if (!controller || !player || !player->avatar) return;
  if (const auto manager = player->avatar->controllerManager()) manager->SetSceneActiveController(controller);
}

void zvSpawnPoint::PlayerExit(const Ref<zvAvatar>& /*avatar*/) {
  LogInfo("player exit this loo");
  zvSavedWorld::SetAvailableLocation(locationData.destination);
}

void zvSpawnPointManager::Init() {
  // Arriving is enough to make a world available, so it can be offered later from other worlds.
  zvSavedWorld::SetAvailableLocation(zvSceneNavigator::GetWorldID());
  ScanForSpawnPoints();
}

void zvSpawnPointManager::ScanForSpawnPoints() {
  if (hasSpawnpoints) return;
  ScanForSpawnPoints(_spawnPoints, false);
  // A scan made during loading may lack points, so it is used but not taken as final, and the next
  // call scans again. After a scan outside loading, further calls leave the list as it is.
  hasSpawnpoints = !zvSceneLoading::IsLoading();
}

void zvSpawnPointManager::ScanForSpawnPoints(List<Ref<zvSpawnPoint>>& found, bool includeInactive) {
  found.Clear();
  const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
  for (const auto& scene : World::Get().Scenes()) {
    for (const auto& root : scene->Roots()) {
      for (const auto& point : root->GetAllInChildren<zvSpawnPoint>(inactive)) {
        if (includeInactive || point->Owner()->IsActive()) found.Add(point);
      }
    }
  }
}

void zvSpawnPointManager::BuildTable() {
  // Built on first use; entries added to sceneSpawnPoints afterwards do not reach the table.
  if (locationDataByScene) return;
  locationDataByScene.emplace();
  for (const auto& entry : sceneSpawnPoints) locationDataByScene->Set(entry.destination, entry);
}

List<zvSpawnLocationData> zvSpawnPointManager::savedLocations() {
  const auto manager = Instance();
  if (!manager->hasSpawnpoints) manager->ScanForSpawnPoints();
  return manager->_GetSavedSpawnLocations();
}

// In world W1, with one visited point P here, W2 visited and W3 not, the list is W1, P, W2. The
// current world needs an entry in sceneSpawnPoints but no saved state.
List<zvSpawnLocationData> zvSpawnPointManager::_GetSavedSpawnLocations() {
  BuildTable();
  List<zvSpawnLocationData> locations;
  const std::string world = zvSceneNavigator::GetWorldID();
  if (const auto* here = locationDataByScene->Find(world)) locations.Add(*here);
  for (const auto& point : _spawnPoints) {
    // The list outlives the scan, so each point is checked before use.
    if (point && zvSavedWorld::IsLocationAvailable(point->locationData.destination)) locations.Add(point->locationData);
  }
  for (const auto& entry : sceneSpawnPoints) {
    if (entry.destination != world && zvSavedWorld::IsLocationAvailable(entry.destination)) locations.Add(entry);
  }
  return locations;
}

bool zvSpawnPointManager::_ActivateSpawnPoint(const Ref<zvPlayer>& player, const std::string& destination) {
  BuildTable();
  const auto* world = locationDataByScene->Find(destination);
  // World entries win over points with the same id. A point must exist and its controller be
  // available, or the player stays put.
  if (!world) {
    const auto point = _FindSpawnPoint(destination);
    if (!point || !point->isAvailable()) return false;
    point->TakePlayer(player);
    return true;
  }
  // The player is already in this world, so no scene is loaded and the caller gets false.
  if (destination == zvSceneNavigator::GetWorldID()) return false;
  zvSceneNavigator::GoToScene(world->scene);
  return true;
}

Ref<zvSpawnPoint> zvSpawnPointManager::_FindSpawnPoint(std::string_view destination) const {
  for (const auto& point : _spawnPoints) {
    if (point && point->locationData.destination == destination) return point;
  }
  return nullptr;
}

ZV_DESCRIBE(zvOpenDestinations, "zvMechanics") {}

void zvOpenDestinations::Initialize() {
  const auto manager = Get<zvSpawnPointManager>();
  if (!manager) return LogWarning("zvOpenDestinations needs a zvSpawnPointManager beside it");
  const std::string here = zvSceneNavigator::ActiveSceneName();
  for (const zvSpawnLocationData& entry : manager->sceneSpawnPoints) {
    // The entry for this scene is passed over by scene name, and destinations already saved are
    // not written again.
    if (entry.scene != here && !zvSavedWorld::IsLocationAvailable(entry.destination)) {
      zvSavedWorld::SetAvailableLocation(entry.destination);
    }
  }
}

zvSpawnLocationData zvSpawnPointManager::defaultLocationData() {
  const std::string scene = zvSceneNavigator::ActiveSceneName();
  zvSpawnLocationData data{.destination = "sofa"};
  if (const auto compiler = zvSceneCompiler::Instance()) data.displaySprite = compiler->sofaSprite;
  const auto has = [&](std::string_view part) { return scene.find(part) != std::string::npos; };
  // Each later match replaces the earlier text, so the order decides. Sewer_Core must match whole,
  // the rest by part: Moon_Core_2 would give Back To Moon Base, while Sewer_Core_2 would keep this
  // default.
  data.description = "Return To Start Point";
  if (scene == "Sewer_Core") data.description = "Back To Entrance";
  if (has("VoverizShire_Core") && !has("Core_OUTSIDEWALLS")) data.description = "Sofa in Hideout";
  if (has("Core_OUTSIDEWALLS")) data.description = "Return To Gate";
  if (has("Moon_Core")) data.description = "Back To Moon Base";
  if (has("Alternate_Core")) data.description = "Back To Statue";
  if (has("Blood_Core")) data.description = "Back To Score Board";
  return data;
}

}  // namespace game
