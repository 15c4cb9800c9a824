/*
 * Delays set-up until the scene has loaded and both managers are found, then runs it at most once.
 */
#include "game/core/scenes/post_load_behaviour.h"

#include "game/core/scenes/scene_loading.h"
#include "game/core/tools/tool_manager.h"
#include "game/props/faps/faps_manager.h"

namespace game {

ZV_DESCRIBE(zvPostLoadBehaviour, "zvUtilities") {}

void zvPostLoadBehaviour::Init() {
  // The flag is set before the call, so an Initialize that calls Init does not start itself again.
  if (!std::exchange(inited, true)) Initialize();
}

void zvPostLoadBehaviour::LateFrame() {
  if (!isLoading || zvSceneLoading::IsLoading() || !zvFAPSManager::IsFound() || !zvToolManager::IsFound()) return;
  isLoading = false;
  Init();
}

}  // namespace game
