/*
 * Turns the object towards each camera just before that camera draws it, provided a renderer was
 * found at the start.
 */
#include "game/camera/face_camera_always.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game {

ZV_DESCRIBE(zvFaceCameraAlways, "zvCamera") { ZV_FIELDS(forceShow, targetRenderer); }

void zvFaceCameraAlways::Started() {
  if (!targetRenderer) targetRenderer = Get<Renderer>();
  if (!targetRenderer) return;
  hasRenderer = true;
  if (forceShow) targetRenderer->SetEnabled(true);
}

void zvFaceCameraAlways::AboutToBeDrawn(const Ref<Camera>& camera) {
  if (!hasRenderer || !Owner()->IsActive()) return;
  const Ref<SceneObject> eye = camera->Owner();
  // Using the camera's own up keeps the face upright in the view when the camera rolls.
  Owner()->LookAt(eye->Position(), eye->Up());
}

}  // namespace game
