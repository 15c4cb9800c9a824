/*
 * Sets objects down on the floor by ray and looks for floor by sphere cast. Each shorter
 * GetFloorAtPosition fills in one default and calls the next longer one, until the last hands over
 * to _GetFloorAtPosition on the shared instance. FloorObject works without that instance.
 */
#include "game/mechanics/physics/casting_toolbox.h"

#include "game/core/debug_utility.h"
#include "game/core/singleton.h"
#include "game/mechanics/physics/casting.h"

namespace game::zvPhysicsV2 {

ZV_DESCRIBE(zvCastingToolbox, "zvPhysicsV2") {}

LayerMask zvCastingToolbox::defaultFloorLayers() {
  return zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed", "MovableMedium", "MoveableLarge", "Mechanics"});
}

Ref<zvCastingToolbox> zvCastingToolbox::Instance() {
  return FindManager<zvCastingToolbox>({.create = "zvCastingToolbox"});
}

bool zvCastingToolbox::FloorObject(const Ref<SceneObject>& object) {
  constexpr float kDetectHeight = 50;
  constexpr float kFloorOffset = 0.1f;
  // Not the default floor: it takes in BuildingNoCamera and leaves out the movable layers, so
  // objects are not set down on loose bodies.
  const LayerMask floor =
      zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "Mechanics"});
  return FloorObject(object, kDown, kDetectHeight, kFloorOffset, floor, true);
}

bool zvCastingToolbox::FloorObject(const Ref<SceneObject>& object, const Vec3& castDirection, float detectHeight,
                                   float floorOffset, LayerMask layerMask, bool applyElevation) {
  if (!object) return false;
  const std::optional<RayHit> hit =
      CastRay(object->Position() - castDirection * detectHeight, castDirection, kInfinity, layerMask);
  if (!hit) return false;
  // Backs off against the cast: a hit at height 3 with offset 0.1 leaves the object at 3.1. The
  // direction must have unit length for this to be metres.
  object->SetPosition(hit->point - castDirection * floorOffset);
  // Multiplied from the left, the turn from the present up to the normal acts in world space and
  // is added to the rotation the object has.
  if (applyElevation) object->SetRotation(FromToRotation(object->Up(), hit->normal) * object->Rotation());
  return true;
}

std::optional<RayHit> zvCastingToolbox::GetFloorAtPosition(const Vec3& position, const Vec3& direction) {
  return GetFloorAtPosition(position, direction, defaultDetectionRadius);
}

std::optional<RayHit> zvCastingToolbox::GetFloorAtPosition(const Vec3& position, const Vec3& direction, float radius) {
  return GetFloorAtPosition(position, direction, radius, defaultCheckFloorDistance);
}

std::optional<RayHit> zvCastingToolbox::GetFloorAtPosition(const Vec3& position, const Vec3& direction, float radius,
                                                           float distance) {
  return GetFloorAtPosition(position, direction, radius, distance, defaultFloorLayers());
}

std::optional<RayHit> zvCastingToolbox::GetFloorAtPosition(const Vec3& position, const Vec3& direction, float radius,
                                                           float distance, LayerMask layerMask) {
  return Instance()->_GetFloorAtPosition(position, radius, direction, distance, layerMask);
}

std::optional<RayHit> zvCastingToolbox::_GetFloorAtPosition(const Vec3& position, float radius, const Vec3& direction,
                                                            float distance, LayerMask layerMask) {
  std::optional<RayHit> hit = CastSphere(position - direction * radius, radius, direction, distance, layerMask);
  if (hit) zvDebugUtility::Plot(hit->point);
  return hit;
}

}  // namespace game::zvPhysicsV2
