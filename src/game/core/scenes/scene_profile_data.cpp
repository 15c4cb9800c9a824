#include "game/core/scenes/scene_profile_data.h"

namespace game {

ZV_DESCRIBE(zvSceneProfileData, "zvScene") { ZV_FIELDS(loadSets); }

int zvSceneProfileData::CountValidSets() const {
  return static_cast<int>(std::ranges::count_if(loadSets, [](const auto& set) { return set && set->IsValid(); }));
}

void zvSceneProfileData::BeginLoading() {
  LogInfo("zvSceneProfileData Beginload :begin the load process...");
  isLoading = true;
  _currentLoadSet = 0;
  LoadNextSet();
}

void zvSceneProfileData::UpdateLoading() {
  if (const auto set = CurrentSet()) set->HandleLoading();

  // That may have moved on to the next set, or past the last.
  if (const auto set = CurrentSet()) {
    OnProfileLoadProgress(set->myProgress, set->description);
    set->HandleLoadingInterface();
  }
}

Ref<zvSceneLoadSet> zvSceneProfileData::CurrentSet() const {
  return loadSets.HasIndex(_currentLoadSet) ? loadSets[_currentLoadSet].get() : nullptr;
}

void zvSceneProfileData::LoadNextSet() {
  if (!loadSets.HasIndex(_currentLoadSet)) return FinishLoadingScenes();

  const Ref<zvSceneLoadSet> set = CurrentSet();
  if (!set) LogWarning("loadset not found ");
  if (!set || !set->IsValid()) return OnLoadSetComplete();

  LogInfo("load scenes");
  // A profile outlives its scene, so a load that was abandoned may have left its subscription behind.
  set->OnLoadingComplete.AddOnce(this, &Self::OnLoadSetComplete);
  set->LoadScenes();
}

void zvSceneProfileData::OnLoadSetComplete() {
  if (const auto set = CurrentSet()) set->OnLoadingComplete.Remove(this, &Self::OnLoadSetComplete);
  ++_currentLoadSet;
  LoadNextSet();
}

void zvSceneProfileData::FinishLoadingScenes() {
  isLoading = false;
  EndLoadProfile();
  LogInfo("finished loading scenes");
}

}  // namespace game
