/*
 * Loads a world's profiles one after another and reports progress to the loading screen. Started
 * shows the screen and calls StartLoading; each finished profile comes back through
 * SceneDataLoaded, which begins the next until the list runs out and FinishLoading ends the run.
 * Meanwhile zvSceneLoading polls IsLoading and keeps the screen up.
 */
#include "game/core/scenes/scene_compiler.h"

#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/core/scenes/scene_profile_data.h"
#include "game/core/singleton.h"
#include "game/save/save_system.h"

namespace game {

namespace {

/// Every world has flat water, except the blood world on the best quality tier.
void ChooseWaterSettings() {
  constexpr int kBestTier = 1;
  constexpr int kDefaultTier = 2;
  const int tier = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, kDefaultTier);
  const bool isRich = zvSceneNavigator::ActiveSceneName() == zvSceneNavigator::blood() && tier == kBestTier;

  // These are written anew whenever a compiler is created, so a value set elsewhere lasts only
  // until then.
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, isRich);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_SIMPLE, false);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT, !isRich);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_LUX, isRich);
}

}  // namespace

ZV_DESCRIBE(zvSceneCompiler, "zvScene") {
  ZV_FIELDS(useMultipleSceneProfileData, sceneProfileDatas, ignoreLoading, positionTarget, sofaSprite);
}

Ref<zvSceneCompiler> zvSceneCompiler::Instance() { return FindManager<zvSceneCompiler>({}); }

bool zvSceneCompiler::IsLoading() {
  const auto compiler = Instance();
  return compiler && compiler->_isLoading;
}

std::string zvSceneCompiler::GetPositionTarget() {
  const auto compiler = Instance();
  return compiler ? compiler->positionTarget : "default";
}

void zvSceneCompiler::Created() {
  if (ignoreLoading) zvSceneLoading::IgnoreLoading();
  ChooseWaterSettings();
}

void zvSceneCompiler::Started() {
  // OnSceneLoaderComplete still fires, though nothing was loaded.
  if (ignoreLoading) return FinishLoading();
  // The screen must come first: messages sent before it has a camera are dropped, and showing it
  // sets the bar back to 0.
  zvSceneLoading::ShowLoadingScreen();
  StartLoading();
}

void zvSceneCompiler::StartLoading() {
  _scenesToLoad = 0;
  for (const auto& profile : sceneProfileDatas) {
    if (profile) _scenesToLoad += profile->CountValidSets();
  }
  if (!useMultipleSceneProfileData) return Base::StartLoading();

  _isLoading = true;
  _currentSceneProfileID = -1;
  LoadNextProfile();
}

void zvSceneCompiler::LoadNextProfile() {
  // The index starts at -1 and is raised before the test, so the first call takes profile 0. An
  // empty list finishes at once, and an empty entry comes straight back through SceneDataLoaded
  // and is passed over.
  if (!sceneProfileDatas.HasIndex(++_currentSceneProfileID)) return FinishLoading();
  StartLoadingData(sceneProfileDatas[_currentSceneProfileID]);
}

void zvSceneCompiler::StartLoadingData(Ref<zvSceneProfileData> profile) {
  if (profile) profile->OnProfileLoadProgress.AddOnce(this, &Self::ShowProgress);
  Base::StartLoadingData(profile);
}

void zvSceneCompiler::SceneDataLoaded(Ref<zvSceneProfileData> profile) {
  if (profile) profile->OnProfileLoadProgress.Remove(this, &Self::ShowProgress);
  if (useMultipleSceneProfileData) {
    LoadNextProfile();
  } else {
    FinishLoading();
  }
}

void zvSceneCompiler::ShowProgress(float /*setProgress*/, const std::string& description) {
  // A change of text is what marks a new set, so two sets in a row with the same description count
  // as one.
  if (std::exchange(_lastDescription, description) != description) ++_sceneLoadedCount;
  // With three sets, the start of the second gives 2/3 and the bar shows about 67. A total of 0,
  // as when the list is empty and only sceneProfileData is used, shows 100 from the first report.
  const float fraction = _scenesToLoad > 0 ? Clamp01(static_cast<float>(_sceneLoadedCount) / _scenesToLoad) : 1;
  zvSceneLoading::UpdateLoadingMessage(description, fraction * 100);
}

}  // namespace game
