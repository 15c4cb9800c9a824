/*
 * Answers whether a point lies in an enabled zone while one of two moon scenes is active. The zone
 * is the owner's box collider or, without useCollider, the plain bounds.
 */
#include "game/phone/map/moon_safe_zone.h"

#include "engine/physics/collider.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/mechanics/physics/box_detection.h"

namespace game::zvUtilitiesV2 {
namespace {

constexpr std::array<std::string_view, 2> kMoonScenes = {"Zubrel_Moon", "Zubrel_Moon_pocket"};

}  // namespace

ZV_DESCRIBE(zvMoonSafeZone, "zvUtilitiesV2") { ZV_FIELDS(isEnabled, bounds, useCollider, bc); }

void zvMoonSafeZone::Started() {
  if (useCollider && !bc) bc = Get<BoxCollider>();
}

bool zvMoonSafeZone::IsSafe(const Vec3& position) {
  if (!isEnabled) return false;
  if (std::ranges::find(kMoonScenes, zvSceneNavigator::ActiveSceneName()) == kMoonScenes.end()) return false;
  if (useCollider) {
    // Looks again in case Started has not found one; without a collider the answer is false.
    if (!bc) bc = Get<BoxCollider>();
    return bc && zvBoxDetection::PointInOABB(position, bc);
  }
  return bounds.Contains(position);
}

}  // namespace game::zvUtilitiesV2
