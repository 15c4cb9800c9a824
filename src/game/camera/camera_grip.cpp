/*
 * Links a camera's pose and lens to the display that shows it and to the interface camera laid
 * over it. AddDisplay binds both ways, while RemoveDisplay only tells listeners and clears
 * `displayActive`, so the display reference outlives the binding.
 */
#include "game/camera/camera_grip.h"

#include "engine/render/camera.h"
#include "game/camera/camera_display.h"
#include "game/ui/ui_camera.h"

namespace game {

ZV_DESCRIBE(zvCameraGrip, "zvCamera") {
  ZV_FIELDS(fov, leastWidthOfView, magnification, minDraw, maxDraw, forceUseNear, scopeFactor, tweenMode, blendTime,
            blendThreshold, disableLerp, pushFromFloor, checkDownFrom, offsetSurface, minimumTargetDistance);
  ZV_OPERATIONS(ResetDisplayTime);
}

float zvCameraGrip::fieldOfView() const {
  if (magnification <= 0) return fov;
  // Magnification divides the tangent of the half angle, not the angle: 50 degrees at a
  // magnification of 2 becomes about 26.2, not 25.
  return 2 * Degrees(std::atan(std::tan(Radians(fov / 2)) / magnification));
}

Ref<Camera> zvCameraGrip::GetCamera() { return cameraDisplay ? cameraDisplay->GetCamera() : nullptr; }

bool zvCameraGrip::RenderingEnabled() { return cameraDisplay && cameraDisplay->RenderingEnabled(); }

bool zvCameraGrip::OnScreen(const Vec3& point) {
  if (!RenderingEnabled()) return false;
  const Vec3 seenAt = GetCamera()->WorldToViewport(point);
  // Depth is tested as well because a point behind the camera can still project into the unit
  // square.
  return seenAt.z > 0 && Rect{0, 0, 1, 1}.Contains(Vec2(seenAt));
}

void zvCameraGrip::AddDisplay(const Ref<zvCameraDisplay>& display) {
  cameraDisplay = display;
  display->SetGrip(this);
  displayActive = true;
}

void zvCameraGrip::RemoveDisplay() {
  OnGripDeactivated(uiCamera);
  displayActive = false;
}

void zvCameraGrip::ResetDisplayTime() {
  if (cameraDisplay) cameraDisplay->ResetTime();
}

void zvCameraGrip::SetUICamera(Ref<zvUICamera> camera) {
  uiCamera = camera;
  OnGripActivated(camera);
}

void zvCameraGrip::UpdateUI() {
  if (!uiCamera || !cameraDisplay) return;
  uiCamera->SetToCameraDisplay(cameraDisplay);
  uiCamera->ResolveUILayers();
}

}  // namespace game
