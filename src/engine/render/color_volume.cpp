/*
 * Blends the colour grading for a position out of the volumes enabled on the stage. Going up by
 * priority, each volume with a profile pulls the result so far towards its own grading by its
 * weight there, so later ones weigh on all before them.
 */
#include "engine/render/color_volume.h"

#include "engine/object/describe.h"
#include "engine/render/stage.h"

namespace engine {

ZV_DESCRIBE(Grading, "") { ZV_FIELDS(exposure, contrast, saturation, filter); }

ZV_DESCRIBE(ColorProfile, "") {
  describe.LoadedFrom("color_profiles");
  ZV_FIELDS(grading);
}

ZV_DESCRIBE(ColorVolume, "") {
  ZV_FIELDS(profile, isGlobal, priority);
  ZV_FIELDS_IN(kLengths, size, blendDistance);
  ZV_FIELDS_IN(kShares, weight);
}

Grading ColorVolume::GradingAt(const Vec3& position) {
  List<Ref<ColorVolume>> volumes = Stage::Get().colorVolumes;
  volumes.Sort([](const auto& a, const auto& b) { return a->priority < b->priority; });
  Grading blended;
  for (const Ref<ColorVolume>& volume : volumes) {
    if (!volume->profile) continue;
    const Grading& own = volume->profile->grading;
    const float share = volume->WeightAt(position);
    // From exposure 0, a share of 0.5 towards 2 gives 1, and then 0.5 towards 3 gives 2.
    blended = {Lerp(blended.exposure, own.exposure, share), Lerp(blended.contrast, own.contrast, share),
               Lerp(blended.saturation, own.saturation, share), Lerp(blended.filter, own.filter, share)};
  }
  return blended;
}

float ColorVolume::WeightAt(const Vec3& position) const {
  if (isGlobal) return weight;
  const Bounds box = Bounds::FromSize(kZero, size);
  const Vec3 local = Owner()->PointToLocal(position);
  if (box.Contains(local)) return weight;
  // Measured in world space: with a blendDistance of 4, a point 1 outside the box gets 0.75 of the
  // weight.
  return weight * InverseLerp(blendDistance, 0, Distance(position, Owner()->PointToWorld(box.ClosestPoint(local))));
}

void ColorVolume::Enabled() { Stage::Get().colorVolumes.Add(this); }

void ColorVolume::Disabled() { Stage::Get().colorVolumes.Remove(this); }

}  // namespace engine
