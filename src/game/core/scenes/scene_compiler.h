#pragma once

#include "engine/render/sprite.h"
#include "game/core/scenes/scene_loader.h"
#include "game/prelude.h"

namespace game {

/// Sits in a world's core scene, and loads the rest of that world behind the loading screen.
class zvSceneCompiler : public zvSceneLoader {
  ZV_TYPE(zvSceneCompiler, zvSceneLoader);

 public:
  /// Load `sceneProfileDatas` rather than `sceneProfileData`. Only these count towards the progress bar.
  bool useMultipleSceneProfileData = false;
  List<Ref<zvSceneProfileData>> sceneProfileDatas;
  bool ignoreLoading = false;           ///< Load nothing, and show no loading screen.
  std::string positionTarget = "sofa";  ///< The tag of the place where players start.
  Ref<Sprite> sofaSprite;               ///< A picture of that place.

  /// Empty in a scene that has none.
  static Ref<zvSceneCompiler> Instance();
  static bool IsLoading();
  /// "default" in a scene without a compiler.
  static std::string GetPositionTarget();

  void StartLoading() override;

 protected:
  void Created() override;
  void Started() override;

  void StartLoadingData(Ref<zvSceneProfileData> profile) override;
  void SceneDataLoaded(Ref<zvSceneProfileData> profile) override;

 private:
  void LoadNextProfile();
  void ShowProgress(float setProgress, const std::string& description);

  int _currentSceneProfileID = -1;
  int _scenesToLoad = 0;      ///< In load sets.
  int _sceneLoadedCount = 0;  ///< The load sets begun.
  std::string _lastDescription;
};

}  // namespace game
