#include "game/core/scenes/post_load_behaviour.h"

#include "game/core/scenes/scene_loading.h"

namespace game {

ZV_DESCRIBE(zvPostLoadBehaviour, "zvUtilities") {}

void zvPostLoadBehaviour::Init() {
  if (!std::exchange(inited, true)) Initialize();
}

void zvPostLoadBehaviour::LateFrame() {
  // TODO(core): also wait for the item and tool managers.
  if (!isLoading || zvSceneLoading::IsLoading()) return;
  isLoading = false;
  Init();
}

}  // namespace game
