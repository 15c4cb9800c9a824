#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "game/prelude.h"

namespace game::zvPhysicsV2 {

/// Drops objects onto the floor below them and finds the floor under a point, with default radius, distance and
/// layers. In metres.
class zvCastingToolbox : public Component {
  ZV_TYPE(zvCastingToolbox, Component);

 public:
  static constexpr float defaultDetectionRadius = 0.3f;
  static constexpr float defaultCheckFloorDistance = 3;

  /// "MoveableLarge" names no layer, so large movable bodies are not floor.
  static LayerMask defaultFloorLayers();

  static Ref<zvCastingToolbox> Instance();

  /// Down onto terrain, buildings and mechanics from up to 50 above, 0.1 over the floor, turned to it.
  static bool FloorObject(const Ref<SceneObject>& object);
  /// Answers false, and leaves it where it is, when no floor is found.
  static bool FloorObject(const Ref<SceneObject>& object, const Vec3& castDirection, float detectHeight,
                          float floorOffset, LayerMask layerMask, bool applyElevation);

  static std::optional<RayHit> GetFloorAtPosition(const Vec3& position, const Vec3& direction);
  static std::optional<RayHit> GetFloorAtPosition(const Vec3& position, const Vec3& direction, float radius);
  static std::optional<RayHit> GetFloorAtPosition(const Vec3& position, const Vec3& direction, float radius,
                                                  float distance);
  static std::optional<RayHit> GetFloorAtPosition(const Vec3& position, const Vec3& direction, float radius,
                                                  float distance, LayerMask layerMask);

  std::optional<RayHit> _GetFloorAtPosition(const Vec3& position, float radius, const Vec3& direction, float distance,
                                            LayerMask layerMask);
};

}  // namespace game::zvPhysicsV2
