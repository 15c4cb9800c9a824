/*
 * Drives a mesh's blend shapes by name: the blends are registered once at start, and later calls
 * set the target weight that the frame step moves towards.
 */
#include "game/props/faps/gizmo_blend_shape.h"

namespace game {

ZV_DESCRIBE(zvGizmoBlendShape, "zvFAPS") {
  ZV_FIELDS(blends);
  ZV_OPERATIONS(SetBlendParam);
}

void zvGizmoBlendShape::Started() {
  Base::Started();
  for (const std::shared_ptr<zvBlendShapeAnimation>& blend : blends) {
    if (blend) AddAnimation(*blend);
  }
  started = true;
}

void zvGizmoBlendShape::Frame() {
  // Each blend moves towards its target, and the mesh takes the weights.
  if (enableBlendShapes) Base::Frame();
}

void zvGizmoBlendShape::SetBlendParam(std::string_view name, float value) {
  const int index = GetIdByName(name);
  // A negative index, or a call before the blends are registered, changes nothing and logs
  // nothing.
  if (index < 0 || !started) return;
  if (index < animations.Count()) {
    animations[index]->target = value;
  } else {
    LogError("PIM error ::SetBlendParam animations {}  animc {}", index, animations.Count());
  }
}

}  // namespace game
