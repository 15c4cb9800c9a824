#include "game/core/scenes/scene_loading.h"

#include "game/core/scenes/scene_compiler.h"

namespace game {

ZV_DESCRIBE(zvSceneLoading, "zvScene") { ZV_FIELDS(minimumLoadScreenTime, removeLoading); }

void zvSceneLoading::ShowLoadingScreen() {
  // TODO(camera): switch the camera manager off.
  UpdateLoadingMessage("Loading...", 0);
}

void zvSceneLoading::UpdateLoadingMessage(std::string_view message, float progress) {
  Instance();
  // TODO(ui): show these on the system camera's "loading" layer.
  LogDebug("{} {}%", message, progress);
}

void zvSceneLoading::LateFrame() {
  if (_finishedLoading || zvSceneCompiler::IsLoading() || !MinimumDisplayTimePassed()) return;
  _finishedLoading = true;
  LogInfo("scene loaded {}", _loadTimer.Seconds());
  if (!removeLoading) return;
  // TODO(camera): switch the camera manager on.
  // TODO(ui): remove the "loading" layer.
}

}  // namespace game
