#include "game/core/debug_utility.h"

#include "engine/input/input.h"

namespace game {

ZV_DESCRIBE(zvDebugUtility, "zvDebug") { ZV_FIELDS(marker); }

Ref<zvDebugUtility> zvDebugUtility::Instance() {
  static Static<Ref<zvDebugUtility>> s_instance;
  Ref<zvDebugUtility>& instance = *s_instance;
  if (!instance) instance = SceneObject::Create("zvDebugUtility")->Add<zvDebugUtility>();
  if (!instance->marker) instance->marker = Load<SceneObject>("debug/marker");
  return instance;
}

void zvDebugUtility::Plot(const Vec3& position, const Quat& rotation) {
  Instantiate(Instance()->marker, position, rotation);
}

ZV_DESCRIBE(zvTestMouse, "") {}

void zvTestMouse::Frame() { LogInfo("{}", Input::Keyboard().PointerPosition()); }

}  // namespace game
