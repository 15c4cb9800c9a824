/*
 * Debugging aids that place a marker object in the world or log the pointer's position.
 */
#include "game/core/debug_utility.h"

#include "engine/input/input.h"
#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvDebugUtility, "zvDebug") { ZV_FIELDS(marker); }

Ref<zvDebugUtility> zvDebugUtility::Instance() {
  const auto instance = FindManager<zvDebugUtility>({.byType = false, .create = "zvDebugUtility"});
  // A marker that is already set is kept; otherwise the default one is loaded on first use and
  // remembered.
  if (!instance->marker) instance->marker = Load<SceneObject>("debug/marker");
  return instance;
}

void zvDebugUtility::Plot(const Vec3& position, const Quat& rotation) {
  // Each call adds another marker, and nothing here removes them.
  Instantiate(Instance()->marker, position, rotation);
}

ZV_DESCRIBE(zvTestMouse, "") {}

void zvTestMouse::Frame() { LogInfo("{}", Input::Keyboard().PointerPosition()); }

}  // namespace game
