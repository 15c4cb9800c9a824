/*
 * Changes scenes by way of a loading screen, through one shared navigator. loadScene translates
 * the requested name, refuses what cannot be loaded, notes the scene being left and goes to the
 * loading screen at once or after a delay. loadSelectedScene then loads the noted target. Between
 * the two, isLoadingScene turns further requests away.
 */
#include "game/legacy/scene_navigator.h"

#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvDepreciated {

namespace {

/// A bound load whose scene, once mapped, this build lacks would strand the player.
void CheckLoadTarget(Reader& reader, const Value& argument) {
  // Maps the name just as loadScene does, so an old name passes when its replacement can be
  // loaded.
  const std::string scene = SceneNavigator::MapSceneName(argument.AsText());
  if (!World::CanLoadScene(scene)) reader.Problem(fmt::format("no scene \"{}\" to load", scene));
}

}  // namespace

ZV_DESCRIBE(SceneNavigator, "zvDepreciated") {
  ZV_FIELDS(lastSceneSelected, sceneToLoad, loadingScreen);
  describe.AddOperation("loadScene", static_cast<void (Self::*)(const std::string&)>(&Self::loadScene));
  describe.CheckArgument("loadScene", &CheckLoadTarget);
  ZV_OPERATIONS(goLoadingScene, loadingSceneComplete, loadSelectedScene, sceneLoadingComplete, loadPreviousScene);
  ZV_SHARED_INSTANCE(GetInstance);
}

namespace {

Static<Ref<SceneNavigator>> instance;

std::string ActiveScene() { return World::Get().ActiveScene()->Name(); }

}  // namespace

Ref<SceneNavigator> SceneNavigator::GetInstance() {
  // A reference into the static, so the assignment below is what later calls find.
  Ref<SceneNavigator>& shared = *instance;
  if (shared) return shared;
  Ref<SceneObject> object = World::Get().FindByName(kObjectName);
  if (!object) object = SceneObject::Create(std::string(kObjectName));
  shared = object->GetOrAdd<SceneNavigator>();
  World::Get().KeepAcrossLoads(object);
  return shared;
}

void SceneNavigator::Created() {
  if (!*instance) *instance = this;
}

void SceneNavigator::Destroyed() {
  // A second navigator never replaced the shared one in Created, so its end must not clear it
  // either.
  if (*instance == this) *instance = nullptr;
}

std::string SceneNavigator::MapSceneName(std::string_view requested) {
  static constexpr std::pair<std::string_view, std::string_view> kInTurn[] = {
      {"Zubrel_Hideout", "Hideout_Core"},
      {"Zubrel_VoverizShire_Xmas", "Snow_Core"},
      {"Zubrel_VoverizShire_Halloween", "Blood_Core"},
      {"Zubrel_VoverizShire_FlightSchool", "FlightSchool_Core"},
      {"Zubrel_TownGyms", "Gym_Core"},
      {"Zubrel_Sewer", "Sewer_Core"},
      {"Zubrel_Moon", "Moon_Core"},
  };
  std::string scene(requested);
  // A renamed scene goes on through the remaining rows, so a new name that equals a later old one
  // would be mapped again; no present row does. "Zubrel_Moon" becomes "Moon_Core", and unlisted
  // names come back unchanged.
  for (const auto& [old, now] : kInTurn) {
    if (scene == old) scene = now;
  }
  if (scene == "Zubrel_VoverizShire_OR") return "Zubrel_VoverizShire_pocket";
  if (scene == "Zubrel_VoverizShire" || scene == "VoverizShire_Core") return "VoverizShire_Core_Simple";
  return scene;
}

void SceneNavigator::loadScene(const std::string& scene, float delay) {
  if (isLoadingScene) {
    LogWarning("you can only load one scene at a time ... chill {} {}", scene, sceneToLoad);
    return;
  }
  // Leaving for a scene that this build lacks would strand the player on the loading screen.
  const std::string target = MapSceneName(scene);
  if (!World::CanLoadScene(target)) {
    LogWarning("the older navigator has no scene \"{}\" (asked for \"{}\"); staying here", target, scene);
    return;
  }
  // Set only after the checks, since a refused request would otherwise block later ones, and
  // before the delay, so that a second request during the wait is refused.
  isLoadingScene = true;
  zvSaveDataManager::GetBoolean(zvSaveDataManager::SETTINGS, "horizontalsplit");
  // From loadPreviousScene, `scene` refers to this very string and changes here, so use `target`
  // from now on.
  lastSceneSelected = ActiveScene();
  sceneToLoad = target;
  if (delay > 0) {
    // Found by name, so goLoadingScene must keep its name and its place in ZV_OPERATIONS.
    CallLater("goLoadingScene", delay);
  } else {
    goLoadingScene();
  }
}

void SceneNavigator::goLoadingScene() {
  LogInfo("PURGE PLAYERS");
  LogInfo("PURGE PLAYERS MOBILE");
  if (ActiveScene() == "navigation") {
    for (int twice = 0; twice < 2; ++twice) LogInfo("get max player  {}", zvPlayerManagement::GetMaxPlayers());
  }
  World::Get().LoadScene(loadingScreen);
}

void SceneNavigator::loadSelectedScene() {
  LogInfo("attempting to load a scene {}", sceneToLoad);
  World::Get().LoadScene(sceneToLoad);
  isLoadingScene = false;
}

void SceneNavigator::loadPreviousScene() {
  // loadScene records the scene being left, so after going from A to B, repeated calls alternate
  // between A and B.
  if (!lastSceneSelected.empty()) loadScene(lastSceneSelected, 0);
}

}  // namespace game::zvDepreciated
