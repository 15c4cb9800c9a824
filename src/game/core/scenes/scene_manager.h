#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvSceneProfileData;

/// Answers questions about the loaded scenes.
class zvSceneManager : public zvDynamicSingleton<zvSceneManager> {
  ZV_TYPE(zvSceneManager, zvDynamicSingleton<zvSceneManager>);

 public:
  Ref<zvSceneProfileData> currentSceneProfile;

  static std::string ObjectName() { return "zvSceneManager"; }

  /// `path` is below `scenes/`.
  static bool SceneIsLoaded(std::string_view path);
  static Ref<zvSceneProfileData> GetCurrentSceneProfile() { return Instance()->currentSceneProfile; }
};

}  // namespace game
