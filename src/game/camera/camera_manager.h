#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraComponent;
class zvPlayer;

/// Decides which cameras are seen, and tells the rest of the game where they are.
class zvCameraManager : public Component {
  // TODO(camera): the registry of camera components and the displays. Until then, the engine's cameras are measured.
  ZV_TYPE(zvCameraManager, Component);

 public:
  static void SetCameraManagerEnabled(bool /*enabled*/) {}

  /// The squared distance to the nearest active camera; infinity when there is none.
  static float GetNearestCameraDistanceSqrt(const Vec3& position);
  /// The same, leaving height out.
  static float GetBirdsEyeCameraDistanceSqrt(const Vec3& position);
  static Ref<zvCameraComponent> GetArenaCameraComponent() { return nullptr; }
  static Ref<zvCameraComponent> GetCameraComponentToPlayer(const Ref<zvPlayer>& /*player*/) { return nullptr; }
};

}  // namespace game
