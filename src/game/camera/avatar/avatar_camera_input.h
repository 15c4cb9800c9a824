#pragma once

#include "game/prelude.h"

namespace game {

/// What a camera controller knows of the player's wishes and of its own view. Part of it passes to the next controller.
///
/// `yaw` is the compass direction from the tracked point to the camera, and a negative `pitch` raises the camera.
struct zvAvatarCameraInput {
  // From the player.
  bool switchcamera = false;
  bool focus = false;  ///< Pressed in this step, while not strafing.
  float lookX = 0;
  float lookY = 0;
  float moveX = 0;
  float moveY = 0;
  Vec3 movement = kForward;
  float zoom = 0;
  bool strafe = false;
  bool shooting = false;
  bool rightShoulder = true;
  bool forceLook = false;  ///< Focus is held.
  bool phoneOpen = false;

  // The view, in degrees and metres.
  float yaw = 0;
  float pitch = 0;
  float distance = 10;
  float cameraOffset = 0;  ///< Sideways, over the shoulder.
  float offsetYaw = 0;

  // Where the easy camera would have it.
  float easyYaw = 0;  ///< Behind the avatar.
  float easyPitch = -20;
  float easyYawInvert = 0;  ///< In front of it.
  bool easyBiDirectional = true;
  float easyCamStrength = 1;

  // Recorded places.
  Vec3 cameraLocation;
  Quat cameraRotation = kIdentity;
  Vec3 targetLocation;
  Vec3 aimPosition;
  Vec3 targetPosition;  ///< The targeting system's.

  /// Forgets all but the recorded places.
  void Reset() {
    *this = {.cameraLocation = cameraLocation,
             .cameraRotation = cameraRotation,
             .targetLocation = targetLocation,
             .aimPosition = aimPosition,
             .targetPosition = targetPosition};
  }
};

}  // namespace game
