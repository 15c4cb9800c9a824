#include "game/camera/camera_manager.h"

#include "engine/render/camera.h"

namespace game {
namespace {

float NearestSquared(const Vec3& position, const Vec3& axes) {
  float nearest = kInfinity;
  for (const Ref<Camera>& camera : FindAllInScenes<Camera>()) {
    nearest = std::min(nearest, LengthSquared((camera->Owner()->Position() - position) * axes));
  }
  return nearest;
}

}  // namespace

ZV_DESCRIBE(zvCameraManager, "zvCamera") {}

float zvCameraManager::GetNearestCameraDistanceSqrt(const Vec3& position) { return NearestSquared(position, kOne); }

float zvCameraManager::GetBirdsEyeCameraDistanceSqrt(const Vec3& position) {
  return NearestSquared(position, kOne - kUp);
}

}  // namespace game
