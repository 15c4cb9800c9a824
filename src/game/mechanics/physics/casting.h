#pragma once

#include "engine/physics/queries.h"
#include "game/prelude.h"

namespace game {

/// The layer masks and casts by which floors are found, lines of sight tested and cameras clipped. In metres.
class zvCasting {
 public:
  zvCasting() = delete;

  /// Unlike `LayerMask::Named`, it takes an unknown name for the last layer, which has no name.
  static LayerMask MaskOf(std::initializer_list<std::string_view> names);

  static LayerMask DefaultCameraClippingLayers();
  static LayerMask UpwardsCameraClippingLayers();
  static LayerMask defaultViewClippingLayers();
  static LayerMask defaultFloorLayers();
  static LayerMask defaultObstructionLayers();

  /// Sweeps a sphere, or casts a ray when `scanRadius` is 0.
  static bool IsPathClear(const Vec3& pos, const Vec3& dir, float maxDistance, float scanRadius, LayerMask blockLayers);
  static std::optional<RayHit> GetFloorAtPosition(const Vec3& pos, const Vec3& dir, float distance);
  /// Every hit along the ray.
  static List<RayHit> GetFloorAtPositionDetailed(const Vec3& pos, const Vec3& dir, float distance,
                                                 LayerMask layers = defaultFloorLayers());
  /// Sweeps a sphere that starts one radius behind `pos`.
  static std::optional<RayHit> GetFloorAtPositionSPH(const Vec3& pos, const Vec3& dir,
                                                     float radius = kDefaultDetectionRadius,
                                                     float distance = kDefaultCheckFloorDistance);

 private:
  static constexpr float kDefaultDetectionRadius = 0.3f;
  static constexpr float kDefaultCheckFloorDistance = 3;
};

}  // namespace game
