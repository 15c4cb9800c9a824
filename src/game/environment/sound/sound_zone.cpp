/*
 * Works out how strongly a zone is heard from the distances detected for its definitions, and
 * joins the zone to a parent once loading is over. UpdateVolume stores the result of VolumeFactor,
 * which volume() then reads.
 */
#include "game/environment/sound/sound_zone.h"

#include "game/core/scenes/scene_loading.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"

namespace game {

ZV_DESCRIBE(zvSoundZoneSettings, "zvSound") { ZV_FIELDS(filterMask, volume); }

ZV_DESCRIBE(zvSoundZone, "zvSound") {
  ZV_FIELDS(audioSettings, useFallOffCurve, fallOff, allowBoxFullVolume, allowVolumeRange, minDetectionFactor,
            maxDetectionFactor, parentZone, targetDistrict);
}

float zvSoundZone::VolumeFactor() const {
  if (!allowVolumeRange || (allowBoxFullVolume && detectedInsideBox)) return 1;
  float best = 0;
  for (const zvZoneDefinition& definition : zones) {
    if (!definition.detectedValidity || !definition.checkDistance) continue;
    // Both sides are squared, so no root is needed. At 8 from the pivot with radius 10 the share
    // is 0.64, which the default edges turn into (0.64 - 0.5) / 0.4 = 0.35, a factor of 0.65
    // without a curve.
    const float share = definition.detectedSqrDistance / (definition.radius * definition.radius);
    const float faded = InverseLerp(minDetectionFactor, maxDetectionFactor, share);
    if (share < minDetectionFactor) {
      best = 1;
    } else if (1 - faded > best) {
      best = useFallOffCurve ? fallOff.Evaluate(faded) : 1 - faded;
    }
  }
  return best;
}

void zvSoundZone::LateFrame() {
  if (parentFound || zvSceneLoading::IsLoading()) return;
  Ref<zvZone> parent = parentZone;
  // An assigned parent wins over the district's name. A failed lookup leaves parentFound false, so
  // the next late frame tries again.
  if (!parent) {
    parent = zvZoneManagement::GetDistrictByName(targetDistrict);
    if (!parent) {
      LogError("SOUND ZONE NOT ASSIGNED TO A PARENT ZONE");
      return;
    }
    LogError("Adding sound zone to the district ");
  }
  parent->AddChildZone(this);
  parentFound = true;
}

}  // namespace game
