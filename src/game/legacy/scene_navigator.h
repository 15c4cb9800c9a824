#pragma once

#include "game/prelude.h"

namespace game::zvDepreciated {

/// The older way to change scene: it maps an old scene name onto the scene that holds that world now, shows a loading
/// scene, and goes on to the target when that scene says it is ready. Kept across loads.
class SceneNavigator : public Component {
  ZV_TYPE(SceneNavigator, Component);

 public:
  static constexpr std::string_view kObjectName = "Default Scene Navigator";

  std::string lastSceneSelected;  ///< The scene active when the last load was asked for.
  std::string sceneToLoad = "LoadingScene";
  std::string loadingScreen = "LoadingScene";
  bool isLoadingScene = false;  ///< A load is pending; others are refused.

  /// Found, or made on an object of its own that survives loads.
  static Ref<SceneNavigator> GetInstance();
  /// The scene that now holds what an old name meant.
  static std::string MapSceneName(std::string_view requested);

  void loadScene(const std::string& scene) { loadScene(scene, 0); }
  /// Refused while another load is pending, and, with a log line, when this build has no such scene: the player
  /// stays where they are.
  void loadScene(const std::string& scene, float delay);
  void goLoadingScene();
  void loadingSceneComplete() { loadSelectedScene(); }
  void loadSelectedScene();
  void sceneLoadingComplete() { isLoadingScene = false; }
  void loadPreviousScene();

 protected:
  void Created() override;
  void Destroyed() override;
};

}  // namespace game::zvDepreciated
