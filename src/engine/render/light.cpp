/*
 * Describes a light's fields and their ranges, and lists the light on the stage while it is
 * enabled, where Lighting looks for suns and lamps.
 */
#include "engine/render/light.h"

#include "engine/object/describe.h"
#include "engine/render/stage.h"

namespace engine {

ZV_DESCRIBE(Light, "") {
  ZV_FIELDS(kind, color, shadows, cullingMask);
  ZV_FIELDS_IN(kBrightness, intensity);
  ZV_FIELDS_IN(kLengths, range);
  ZV_FIELDS_IN(kOpenings, spotAngle);
  ZV_FIELDS_IN(kShares, shadowStrength);
}

void Light::Enabled() { Stage::Get().lights.Add(this); }

void Light::Disabled() { Stage::Get().lights.Remove(this); }

}  // namespace engine
