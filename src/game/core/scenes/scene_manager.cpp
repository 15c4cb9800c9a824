/*
 * Looks for a scene by its path among those in the world.
 */
#include "game/core/scenes/scene_manager.h"

#include "game/core/scenes/scene_profile_data.h"

namespace game {

ZV_DESCRIBE(zvSceneManager, "zvScene") { ZV_FIELDS(currentSceneProfile); }

bool zvSceneManager::SceneIsLoaded(std::string_view path) {
  // The whole path must be equal: one that still begins with `scenes/` does not match.
  const bool isLoaded =
      std::ranges::any_of(World::Get().Scenes(), [&](const auto& scene) { return scene->Path() == path; });
  if (isLoaded) LogInfo("scene found :{}", path);
  return isLoaded;
}

}  // namespace game
