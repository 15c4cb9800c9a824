#include "game/environment/viewpoints.h"

#include "engine/render/camera.h"

namespace game {

// TODO(camera): ask the camera manager's components.
List<Ref<SceneObject>> ActiveCameraTransforms() {
  List<Ref<SceneObject>> transforms;
  for (const Ref<Camera>& camera : Camera::All()) transforms.Add(camera->Owner());
  return transforms;
}

List<Ref<SceneObject>> ActiveCameraActivators() { return ActiveCameraTransforms(); }

List<Ref<Camera>> ActiveLeadCameras() { return Camera::All(); }

}  // namespace game
