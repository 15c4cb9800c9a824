#include "game/environment/viewpoints.h"

#include "game/camera/camera_manager.h"

namespace game {
namespace {

template <class Pick>
auto FromActiveCameras(Pick pick) {
  List<std::invoke_result_t<Pick, zvCameraComponent&>> picked;
  for (const auto& camera : zvCameraManager::GetActiveCameraComponents()) {
    if (const auto one = std::invoke(pick, *camera)) picked.Add(one);
  }
  return picked;
}

}  // namespace

List<Ref<SceneObject>> ActiveCameraTransforms() { return FromActiveCameras(&zvCameraComponent::GetCameraTransform); }

List<Ref<SceneObject>> ActiveCameraActivators() {
  return FromActiveCameras([](zvCameraComponent& camera) { return camera.GetActivationTransform(false); });
}

List<Ref<Camera>> ActiveLeadCameras() { return FromActiveCameras(&zvCameraComponent::GetLeadCamera); }

}  // namespace game
