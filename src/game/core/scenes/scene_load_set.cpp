/*
 * Decides whether a set applies, and loads its scenes one at a time. LoadScenes starts the chain;
 * HandleLoading, called each frame, passes a finished scene to SceneLoadingComplete, which begins
 * the next until OnLoadingComplete fires.
 */
#include "game/core/scenes/scene_load_set.h"

#include "game/core/scenes/scene_manager.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvSceneField, "zvScene") { ZV_FIELDS(enabled, sceneName, sceneFile); }

ZV_DESCRIBE(zvSceneLoadSet, "zvScene") {
  ZV_FIELDS(name, description, scenes, enabled, allowOnMobile, onlyInEditor, limitedSeason, season, checkSaveString,
            saveString);
}

bool zvSceneLoadSet::IsValid() const {
  // No platform is checked here, so a set without allowOnMobile loads nowhere.
  if (!enabled || !allowOnMobile) return false;
  if (checkSaveString && !zvSaveSystem::GetSettingBool(saveString, false)) return false;
  // The season outranks onlyInEditor: a set limited to an active season loads even if it is marked
  // for the editor. Without a season, that mark keeps it out.
  return limitedSeason ? zvSeasonSettings::IsSeasonActive(season) : !onlyInEditor;
}

void zvSceneLoadSet::LoadScenes() {
  LogInfo("zvSceneLoadSet : beginloadingScenes...");
  _currentSceneToLoad = 0;
  LoadNextScene();
}

void zvSceneLoadSet::LoadNextScene() {
  if (!scenes.HasIndex(_currentSceneToLoad)) return SetLoadingComplete();
  isLoading = true;
  // A skipped scene moves on within the same call, so a set whose scenes are all present fires
  // OnLoadingComplete before LoadScenes returns. Listeners must be added before it is called.
  if (!BeginScene(scenes[_currentSceneToLoad])) SceneLoadingComplete();
}

bool zvSceneLoadSet::BeginScene(const zvSceneField& scene) {
  if (zvSceneManager::SceneIsLoaded(scene.sceneFile)) {
    LogInfo("already loaded level {}", scene.sceneFile);
    return false;
  }
  LogInfo("loading level {} : {}", scene.sceneFile, scene.sceneName);
  if (!World::CanLoadScene(scene.sceneFile)) {
    LogWarning("cannot load {}", scene.sceneFile);
    return false;
  }
  _async = World::Get().LoadSceneAdditively(scene.sceneFile);
  return true;
}

void zvSceneLoadSet::SceneLoadingComplete() {
  LogInfo("scene loading complete");
  ++_currentSceneToLoad;
  LoadNextScene();
}

void zvSceneLoadSet::SetLoadingComplete() {
  isLoading = false;
  OnLoadingComplete();
}

void zvSceneLoadSet::HandleLoading() {
  if (!_async) return;
  myProgress = _async->progress * 100;
  if (_async->isDone) SceneLoadingComplete();
}

void zvSceneLoadSet::HandleLoadingInterface() {
  if (!_async) return;
  // When this follows HandleLoading, _async may already be the next scene's load, and its progress
  // replaces that of the scene just finished.
  myProgress = _async->isDone ? 100 : _async->progress * 100;
  if (_async->isDone) return LogDebug("loading.. - complete");
  LogDebug("loading..    {}%", myProgress);
}

}  // namespace game
