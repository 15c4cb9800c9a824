/*
 * Turns groups of layers into one culling distance per layer for the current quality, and picks
 * the profile that holds at a position. GetProfile prefers the render zones of the district there
 * and falls back to a default. ApplyTo writes a profile to a camera and works out the distances
 * anew each time, asking the manager for the quality, so they follow a change of level.
 */
#include "game/camera/camera_render_profile.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/camera/camera_manager.h"
#include "game/core/singleton.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/render_zone.h"
#include "game/environment/zones/zone_management.h"

namespace game {
namespace {

/// Where a quality lies on a group's curve.
float CurveTime(zvQualityName quality) {
  // Indexed by the number of the quality, so the order must match zvQualityName; the first two
  // share a point on the curve.
  constexpr float kTimes[] = {0.25f, 0.25f, 0.5f, 0.75f, 1};
  return kTimes[static_cast<int>(quality)];
}

}  // namespace

ZV_DESCRIBE(zvQualityDistance, "zvCamera") { ZV_FIELDS(mode, range); }

ZV_DESCRIBE(zvCameraLayer, "zvCamera") {
  ZV_FIELDS(name, mask, ranges, useQualityCurve, qualityCurve, minimumDrawdistance, maximumDrawdistance);
}

ZV_DESCRIBE(zvCameraRenderProfile, "zvCamera") { ZV_FIELDS(layers, useSkybox, bgColor, priority, nearClip, farClip); }

void zvCameraRenderProfile::Init() {
  if (!std::exchange(_isInited, true)) UpdateSettings();
}

void zvCameraRenderProfile::UpdateSettings() { farClip = std::ranges::max(GetDistances()); }

void zvCameraRenderProfile::CalculateDistances() {
  constexpr float kLeastFarClip = 100;

  const zvQualityName quality = zvCameraRenderProfileManager::GetInstance()->GetRenderQuality();
  _distances = {};
  farClip = kLeastFarClip;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (LayerName(layer).empty()) continue;
    for (const zvCameraLayer& group : layers) {
      for (const zvQualityDistance& distance : group.ranges) {
        if (!group.mask.Contains(layer) || distance.mode != quality) continue;
        // The last matching range wins for the layer, while farClip keeps the greatest: 300 and
        // then 200 for one layer give a distance of 200 but a farClip of at least 300.
        _distances[layer] = distance.range;
        farClip = std::max(farClip, distance.range);
      }
    }
  }
}

const zvCameraRenderProfile::Distances& zvCameraRenderProfile::GetDistances() {
  CalculateDistances();
  return _distances;
}

void zvCameraRenderProfile::UpdateQualityDistances() {
  UpdateSettings();
  for (zvCameraLayer& group : layers) {
    if (!group.useQualityCurve) continue;
    for (zvQualityDistance& distance : group.ranges) {
      const float share = group.qualityCurve.Evaluate(CurveTime(distance.mode));
      // With limits of 100 and 500, a share of 0.5 gives 300. Nothing is clamped, so a curve that
      // rises above 1 goes past the maximum.
      distance.range = LerpUnclamped(group.minimumDrawdistance, group.maximumDrawdistance, share);
    }
  }
}

LayerMask zvCameraRenderProfile::GetLayerMask() const {
  LayerMask mask;
  for (const zvCameraLayer& group : layers) mask = mask | group.mask;
  return mask;
}

void zvCameraRenderProfile::ApplyTo(Camera& camera) {
  camera.cullingMask = GetLayerMask();
  camera.clearMode = useSkybox ? ClearMode::Sky : ClearMode::Color;
  if (!useSkybox) camera.backgroundColor = bgColor;
  // Measures distance alike in all directions, so that things do not come and go at the edges when
  // the camera merely turns.
  camera.layerCullSpherical = true;
  camera.layerCullDistances = GetDistances();
}

ZV_DESCRIBE(zvCameraRenderProfileManager, "zvCamera") { ZV_FIELDS(defaultProfile); }

Ref<zvCameraRenderProfileManager> zvCameraRenderProfileManager::GetInstance() {
  return FindManager<zvCameraRenderProfileManager>({.create = "zvCameraRenderProfileManager"});
}

void zvCameraRenderProfileManager::EstablishQuality() {
  // The exchange stores the new level first, so a call that comes back here during changeQuality
  // returns at once.
  if (std::exchange(_lastQuality, Quality::Level()) == Quality::Level()) return;
  _pQuality = zvQualityManager::GetQuality();
  changeQuality(_pQuality);
}

zvQualityName zvCameraRenderProfileManager::GetRenderQuality() {
  EstablishQuality();
  return _pQuality;
}

Ref<zvCameraRenderProfile> zvCameraRenderProfileManager::GetProfile(const Vec3& position) {
  Ref<zvCameraRenderProfile> best;
  if (const auto district = zvZoneManagement::GetDistrictByWorldPosition(position)) {
    for (const Ref<zvRenderZone>& zone : district->GetRenderZones()) {
      if (!zone || !zone->cameraRenderProfile || !zone->IsValid(position)) continue;
      // Only a strictly higher priority replaces the best, so the first of equals stays:
      // priorities 1, 3, 3 pick the second zone.
      if (!best || zone->cameraRenderProfile->priority > best->priority) best = zone->cameraRenderProfile;
    }
  }
  if (best) return best;
  // Fetched when first needed. It can still be empty afterwards, so callers must test the result.
  if (!defaultProfile) defaultProfile = zvCameraManager::GetDefaultProfile();
  return defaultProfile;
}

}  // namespace game
