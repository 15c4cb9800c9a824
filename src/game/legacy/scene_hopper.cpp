#include "game/legacy/scene_hopper.h"

namespace game {

ZV_DESCRIBE(SceneHopper, "") { ZV_FIELDS(useDelay); }

Ref<SceneHopper> SceneHopper::DefaultCenter() {
  if (const auto found = FindInScenes<SceneHopper>()) return found;
  return SceneObject::Create("SceneHopper")->Add<SceneHopper>();
}

}  // namespace game
