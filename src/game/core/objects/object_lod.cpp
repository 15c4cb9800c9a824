/*
 * Turns a squared camera distance into a level of detail and raises events when the level changes.
 * The bands must have been numbered and measured by `UpdateDistances` before a distance is looked
 * up. The first band that fits wins, and a distance outside them all culls.
 */
#include "game/core/objects/object_lod.h"

#include "game/camera/camera_manager.h"
#include "game/core/objects/lod.h"

namespace game {

ZV_DESCRIBE(zvLODLevel, "zvSystem") { ZV_FIELDS(minPercentage, maxPercentage); }

void zvLODLevel::UpdateDistances(float cullDistance) {
  // With a cull distance of 250, a band from 50 to 100 percent runs from 125 to 250 metres.
  minDistance = minPercentage * cullDistance / 100;
  maxDistance = maxPercentage * cullDistance / 100;
}

bool zvLODLevel::InRangeSqrt(float rangeSqrt) const {
  return minDistance * minDistance <= rangeSqrt && rangeSqrt < maxDistance * maxDistance;
}

ZV_DESCRIBE(zvObjectLOD, "zvSystem") {
  ZV_FIELDS(levels, cullDistance, useBirdsEye, OnUpdateLODStatus, OnCull, OnUnCull);
}

void zvObjectLOD::ProcessLOD(const Vec3& core) {
  UpdateLODLevelSqrt(useBirdsEye ? zvCameraManager::GetBirdsEyeCameraDistanceSqrt(core)
                                 : zvCameraManager::GetNearestCameraDistanceSqrt(core));
}

void zvObjectLOD::UpdateLODLevelSqrt(float rangeSqrt) {
  const int band = levels.IndexWhere([&](const zvLODLevel& level) { return level.InRangeSqrt(rangeSqrt); });
  if (band >= 0) {
    SetLODLevel(levels[band].id);
  } else {
    Cull();
  }
}

void zvObjectLOD::SetLODLevel(int level) {
  // The return from culling is announced before the new level, and `Cull` left the level at
  // `culledLevel`, so both events are raised.
  if (culled && level < culledLevel) {
    culled = false;
    OnUnCull(this);
  }
  if (level == currentLODLevel) return;
  currentLODLevel = level;
  OnUpdateLODStatus(this);
}

void zvObjectLOD::Cull() {
  if (culled) return;
  currentLODLevel = culledLevel;
  culled = true;
  OnCull(this);
}

void zvObjectLOD::CreateDefaultLODS() {
  levels = {{.minPercentage = 0, .maxPercentage = 50}, {.minPercentage = 50, .maxPercentage = 100}};
  UpdateDistances();
}

void zvObjectLOD::CreateLODCuller() { GetOrAdd<zvLODCull>()->Init(); }

void zvObjectLOD::UpdateDistances() {
  for (int index = 0; index < levels.Count(); ++index) {
    levels[index].id = index;
    levels[index].UpdateDistances(cullDistance);
  }
  // One past the last id: two bands get 0 and 1, and 2 means culled.
  culledLevel = levels.Count();
}

}  // namespace game
