#pragma once

#include "game/core/season_settings.h"
#include "game/prelude.h"

namespace game {

/// One scene of a load set.
struct zvSceneField {
  ZV_STRUCT(zvSceneField);

  bool enabled = true;            ///< Kept for the authors: a scene of a set that loads is loaded all the same.
  std::string sceneName;          ///< For the log.
  std::string sceneFile = "non";  ///< Its path below `scenes/`.
};

/// Scenes that are loaded together, one after another, if the set's conditions hold.
class zvSceneLoadSet : public Record {
  ZV_TYPE(zvSceneLoadSet, Record);

 public:
  Event<> OnLoadingComplete;

  std::string name;
  std::string description;  ///< Shown while it loads. The bar moves only when this changes.
  List<zvSceneField> scenes;
  bool enabled = true;
  bool allowOnMobile = true;
  bool onlyInEditor = false;
  bool limitedSeason = false;  ///< Load only in `season`.
  zvSeasonDefinition season = zvSeasonDefinition::NONE;
  bool checkSaveString = false;  ///< Load only when the boolean setting `saveString` is on.
  std::string saveString;

  bool isLoading = false;
  float myProgress = 0;  ///< Of the scene in flight, 0 to 100.

  /// Whether the set is to be loaded.
  bool IsValid() const;
  void LoadScenes();
  /// Moves on when the scene in flight has arrived. Call it each frame, and then `HandleLoadingInterface`.
  void HandleLoading();
  void HandleLoadingInterface();

 private:
  void LoadNextScene();
  /// Answers false for a scene that is there already or cannot be loaded.
  bool BeginScene(const zvSceneField& scene);
  void SceneLoadingComplete();
  void SetLoadingComplete();

  int _currentSceneToLoad = 0;
  std::shared_ptr<const SceneLoad> _async;
};

}  // namespace game
