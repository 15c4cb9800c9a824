#pragma once

#include "game/prelude.h"

namespace game {

/// The look from an anchor that a vehicle's camera and the examine camera share: the look input turns the view a
/// limited angle and it springs back once the looking stops.
///
/// `Camera` has the fields `zoomTarget`, `zoomPitch`, `zoomPitchTarget`, `zoomYaw`, `zoomYawTarget`, `lerpPitch`,
/// `lerpYaw`, `maxPitch`, `maxYaw` (degrees) and `lastInteraction` (game seconds).

/// Sets the goals from a step's look input. A pad's stick gives the goal outright; a mouse or a finger adds to it.
template <class Camera>
void UpdateInsideViewGoals(Camera& camera, bool gamepad, float lookX, float lookY, float sensitivity) {
  constexpr float kLeastLook = 0.01f;
  constexpr float kSpringBackAfter = 1;  // Seconds without looking.

  camera.lerpPitch = camera.lerpYaw = true;
  if (gamepad) {
    camera.zoomPitchTarget = lookY * camera.maxPitch;
    camera.zoomYawTarget = lookX * camera.maxYaw;
    return;
  }
  camera.zoomPitchTarget += lookY * sensitivity;
  camera.zoomYawTarget += lookX * sensitivity;
  // Either axis is looking: turning only one way must not let the view spring back.
  if (std::abs(lookX) > kLeastLook || std::abs(lookY) > kLeastLook) {
    camera.lastInteraction = Clock::Now();
  } else if (Clock::Now() - camera.lastInteraction > kSpringBackAfter) {
    camera.zoomPitchTarget = camera.zoomYawTarget = 0;
  }
  camera.zoomPitchTarget = Clamp(camera.zoomPitchTarget, -camera.maxPitch, camera.maxPitch);
  camera.zoomYawTarget = Clamp(camera.zoomYawTarget, -camera.maxYaw, camera.maxYaw);
}

/// Puts `view` on the anchor, turned by the eased angles: about the anchor's right axis, then about its up axis.
template <class Camera>
void PoseInsideView(Camera& camera, SceneObject& view) {
  constexpr float kEaseRate = 5;  // Share of the difference a second.
  const float ease = Clamp01(kEaseRate * Clock::Delta());
  camera.zoomPitch =
      camera.lerpPitch ? camera.zoomPitch + (camera.zoomPitchTarget - camera.zoomPitch) * ease : camera.zoomPitchTarget;
  camera.zoomYaw =
      camera.lerpYaw ? camera.zoomYaw + (camera.zoomYawTarget - camera.zoomYaw) * ease : camera.zoomYawTarget;

  const SceneObject& anchor = *camera.zoomTarget;
  const Vec3 pivot = anchor.Position();
  view.SetPose(pivot, anchor.Rotation());
  view.RotateAround(pivot, anchor.Right(), camera.zoomPitch);
  view.RotateAround(pivot, anchor.Up(), camera.zoomYaw);
}

}  // namespace game
