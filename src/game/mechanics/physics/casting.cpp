/*
 * Turns layer names into masks and uses them for floor and line of sight casts. The named masks
 * are built through MaskOf and held in one shared set, from which the getters return copies, so a
 * caller may alter its mask freely.
 */
#include "game/mechanics/physics/casting.h"

namespace game {
namespace {

struct Masks {
  LayerMask cameraClipping =
      zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed", "Mechanics", "RestrictCameraOnly"});
  // As the mask above but without Terrain, so the ground does not stop a camera that clips with
  // it.
  LayerMask upwardsCameraClipping =
      zvCasting::MaskOf({"Building", "BuildingDetailed", "Mechanics", "RestrictCameraOnly"});
  LayerMask viewClipping = zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera"});
  // "MoveableLarge" names no layer, so large movables are neither floor nor obstruction. The game is tuned to that.
  LayerMask floor =
      zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed", "MovableMedium", "MoveableLarge", "Mechanics"});
  LayerMask obstruction =
      zvCasting::MaskOf({"MovableMedium", "MoveableLarge", "Avatar", "Ragdoll", "RagdollDeactivated", "Mechanics"});
};

Static<Masks> s_masks;

}  // namespace

LayerMask zvCasting::MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    const int layer = LayerByName(name);
    // A negative index means that the name is unknown. Several unknown names all fall on the same
    // last layer and add a single bit.
    mask = mask | LayerMask::Only(layer >= 0 ? layer : kLayerCount - 1);
  }
  return mask;
}

LayerMask zvCasting::DefaultCameraClippingLayers() { return s_masks->cameraClipping; }
LayerMask zvCasting::UpwardsCameraClippingLayers() { return s_masks->upwardsCameraClipping; }
LayerMask zvCasting::defaultViewClippingLayers() { return s_masks->viewClipping; }
LayerMask zvCasting::defaultFloorLayers() { return s_masks->floor; }
LayerMask zvCasting::defaultObstructionLayers() { return s_masks->obstruction; }

bool zvCasting::IsPathClear(const Vec3& pos, const Vec3& dir, float maxDistance, float scanRadius,
                            LayerMask blockLayers) {
  // An empty cast result means a clear path. A negative radius takes the ray as well.
  if (scanRadius > 0) return !CastSphere(pos, scanRadius, dir, maxDistance, blockLayers);
  return !CastRay(pos, Normalized(dir), maxDistance, blockLayers);
}

std::optional<RayHit> zvCasting::GetFloorAtPosition(const Vec3& pos, const Vec3& dir, float distance) {
  return CastRay(pos, dir, distance, defaultFloorLayers());
}

List<RayHit> zvCasting::GetFloorAtPositionDetailed(const Vec3& pos, const Vec3& dir, float distance, LayerMask layers) {
  return CastRayAll(pos, dir, distance, layers);
}

std::optional<RayHit> zvCasting::GetFloorAtPositionSPH(const Vec3& pos, const Vec3& dir, float radius, float distance) {
  // Starting one radius back puts the sphere's front at pos: at height 2, cast down with radius
  // 0.3, the centre starts at 2.3 and the lowest point at 2. This needs dir to be of unit length.
  return CastSphere(pos - dir * radius, radius, dir, distance, defaultFloorLayers());
}

}  // namespace game
