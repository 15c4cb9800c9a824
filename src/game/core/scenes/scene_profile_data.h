#pragma once

#include "game/core/scenes/scene_load_set.h"
#include "game/prelude.h"

namespace game {

/// The load sets of a world, or of a part of one, in the order in which they are loaded.
class zvSceneProfileData : public DataAsset {
  ZV_TYPE(zvSceneProfileData, DataAsset);

 public:
  /// Raised each frame with the current set's progress, 0 to 100, and its description.
  Event<float, std::string> OnProfileLoadProgress;
  Event<> EndLoadProfile;

  List<std::shared_ptr<zvSceneLoadSet>> loadSets;
  bool isLoading = false;

  int CountValidSets() const;
  /// Starts afresh. With nothing to load, `EndLoadProfile` is raised before this returns.
  void BeginLoading();
  /// Drives the load; call it each frame.
  void UpdateLoading();

 private:
  Ref<zvSceneLoadSet> CurrentSet() const;
  void LoadNextSet();
  void OnLoadSetComplete();
  void FinishLoadingScenes();

  int _currentLoadSet = 0;
};

}  // namespace game
