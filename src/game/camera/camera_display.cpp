/*
 * Moves an engine camera after the grip it is bound to, either locked to the grip's pose or
 * blending towards it. SetGrip stamps the time when the grip changes, and each late frame Follow
 * works out from that stamp how far the blend has come. An optional renderer on the same object
 * takes over switching the camera on and off, and is updated after the pose is set.
 */
#include "game/camera/camera_display.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_renderer.h"

namespace game {

ZV_DESCRIBE(zvCameraDisplay, "zvCamera") {
  // After everything that moves a grip.
  describe.Order(1000);
}

void zvCameraDisplay::Created() { _cameraRenderer = Get<zvCameraRenderer>(); }

Ref<Camera> zvCameraDisplay::pCamera() { return RequireCamera(*this, _pCamera); }

void zvCameraDisplay::EnableCamera() {
  if (_cameraRenderer) {
    _cameraRenderer->ActivateCameraRenderer();
  } else {
    pCamera()->SetEnabled(true);
  }
  SetListening(true);
}

void zvCameraDisplay::DisableCamera() {
  if (_cameraRenderer) {
    _cameraRenderer->DeActivateCameraRenderer();
  } else {
    pCamera()->SetEnabled(false);
  }
  SetListening(false);
}

void zvCameraDisplay::SetListening(bool listening) {
  if (const auto ears = Get<AudioListener>()) ears->SetEnabled(listening);
}

bool zvCameraDisplay::RenderingEnabled() { return pCamera()->IsEnabled(); }

void zvCameraDisplay::SetGrip(const Ref<zvCameraGrip>& grip) {
  if (!grip) return;
  // The first grip is taken up at once: the initial stamp of minus infinity counts as a finished
  // blend. Binding the same grip again leaves a running blend alone.
  if (!_parentGrip) {
    Follow(*grip);
  } else if (_parentGrip != grip) {
    // A grip that has only moved to another place on the screen is still shown.
    if (_parentGrip->cameraDisplay == this) _parentGrip->RemoveDisplay();
    ResetTime();
  }
  _parentGrip = grip;
  if (_cameraRenderer) _cameraRenderer->SetGrip(grip);
}

void zvCameraDisplay::LateFrame() {
  if (_parentGrip) Follow(*_parentGrip);
  if (_cameraRenderer) _cameraRenderer->ProcessLateUpdate();
}

void zvCameraDisplay::AboutToRender() {
  if (_cameraRenderer) _cameraRenderer->ProcessOnPreRender();
}

void zvCameraDisplay::Follow(const zvCameraGrip& grip) {
  constexpr float kShortestBlend = 0.02f;
  constexpr float kFarthestBlend = 20;
  constexpr float kZoomDegreesPerFrame = 5;

  const Ref<SceneObject> self = Owner();
  const Ref<SceneObject> goal = grip.Owner();
  float& fieldOfView = pCamera()->fieldOfView;
  // The floor under the blend time avoids a division by zero for grips that set it to 0.
  const float progress = Clamp01((Clock::Now() - _lastTime) / std::max(grip.blendTime, kShortestBlend));
  const float distance = Distance(self->Position(), goal->Position());
  pCamera()->leastWidthOfView = grip.leastWidthOfView;
  // The distance is what is left now, not what it was at the start. With a blend time of 2 and a
  // threshold of 1.5, a grip 4 m away is still blended to after 0.5 s (0.25 * 4 = 1) but cut to
  // after 1 s (0.5 * 4 = 2).
  const bool isOver = progress >= 1 || distance > kFarthestBlend || progress * distance > grip.blendThreshold;
  // Keeps the display locked on from here, however fast the grip moves, until ResetTime is called.
  if (isOver) _lastTime = -kInfinity;
  if (isOver || grip.disableLerp) {
    self->SetPose(goal->Position(), goal->Rotation());
    fieldOfView = grip.fieldOfView();
    return;
  }

  const float eased = zvTween::Float(progress, grip.tweenMode);
  self->SetPose(MoveTowards(self->Position(), goal->Position(), eased * distance),
                Slerp(self->Rotation(), goal->Rotation(), eased));
  // The step is limited per frame, not per second, so the lens may lag behind the pose until the
  // blend ends and sets it exactly.
  fieldOfView = MoveTowards(fieldOfView, grip.fieldOfView(), kZoomDegreesPerFrame * eased);
}

}  // namespace game
