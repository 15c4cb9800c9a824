/*
 * Asks every active camera component one question and gathers the answers, in the manager's order.
 * The three public functions share one helper and differ only in what they ask.
 */
#include "game/environment/viewpoints.h"

#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"

namespace game {

namespace {

// The list's type follows from what `ask` returns. Empty answers are dropped, so a result can be
// shorter than the camera list and its indices need not match those of the cameras.
template <class Ask>
auto AskActiveCameras(Ask ask) {
  List<decltype(ask(std::declval<zvCameraComponent&>()))> answers;
  for (const Ref<zvCameraComponent>& camera : zvCameraManager::GetActiveCameraComponents()) {
    if (const auto answer = ask(*camera)) answers.Add(answer);
  }
  return answers;
}

}  // namespace

List<Ref<SceneObject>> ActiveCameraTransforms() {
  return AskActiveCameras([](zvCameraComponent& camera) { return camera.GetCameraTransform(); });
}

List<Ref<SceneObject>> ActiveCameraActivators() {
  return AskActiveCameras([](zvCameraComponent& camera) { return camera.GetActivationTransform(false); });
}

List<Ref<Camera>> ActiveLeadCameras() {
  return AskActiveCameras([](zvCameraComponent& camera) { return camera.GetLeadCamera(); });
}

}  // namespace game
