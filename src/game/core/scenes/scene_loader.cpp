/*
 * Takes one profile from start to finish. StartLoading hands it to StartLoadingData, LateFrame
 * drives it, and its EndLoadProfile event leads through SceneProfileComplete to SceneDataLoaded,
 * which a subclass can override to go on to another profile.
 */
#include "game/core/scenes/scene_loader.h"

#include "game/core/scenes/scene_profile_data.h"

namespace game {

ZV_DESCRIBE(zvSceneLoader, "zvScene") {
  ZV_FIELDS(OnSceneLoaderComplete, sceneProfileData);
  ZV_OPERATIONS(StartLoading);
}

void zvSceneLoader::StartLoading() {
  _isLoading = true;
  StartLoadingData(sceneProfileData);
}

void zvSceneLoader::LateFrame() {
  if (_isLoading && _currentSceneProfileData) _currentSceneProfileData->UpdateLoading();
}

void zvSceneLoader::StartLoadingData(Ref<zvSceneProfileData> profile) {
  if (!profile) return SceneDataLoaded(profile);
  _currentSceneProfileData = profile;
  // The listener is added before BeginLoading so that an end raised within that call is not
  // missed.
  profile->EndLoadProfile.AddOnce(this, &Self::SceneProfileComplete);
  profile->BeginLoading();
}

void zvSceneLoader::SceneProfileComplete() {
  // Cleared before SceneDataLoaded, which may start another profile and fill the field again;
  // clearing it afterwards would lose that one.
  const Ref<zvSceneProfileData> profile = std::exchange(_currentSceneProfileData, nullptr);
  profile->EndLoadProfile.Remove(this, &Self::SceneProfileComplete);
  SceneDataLoaded(profile);
}

void zvSceneLoader::SceneDataLoaded(Ref<zvSceneProfileData> /*profile*/) { FinishLoading(); }

void zvSceneLoader::FinishLoading() {
  // Listeners run while _isLoading is still true.
  OnSceneLoaderComplete();
  _isLoading = false;
}

}  // namespace game
