/*
 * Finds the sky and fog that hold now: atmospheres join the stage's list when enabled and leave it
 * when disabled, and the getters take the last one listed.
 */
#include "engine/render/atmosphere.h"

#include "engine/object/describe.h"
#include "engine/object/static.h"
#include "engine/render/stage.h"

namespace engine {

ZV_DESCRIBE(Fog, "") {
  ZV_FIELDS(enabled, mode, color);
  ZV_FIELDS_IN(kLengths, start, end);
  ZV_FIELDS_IN(kShares, density);
}
ZV_DESCRIBE(Sky, "") {
  ZV_FIELDS(zenith, horizon, cloudColor, lightFromAbove, lightFromBelow);
  ZV_FIELDS_IN(kShares, clouds, stars);
}
ZV_DESCRIBE(Atmosphere, "") { ZV_FIELDS(sky, fog); }

namespace {

// The getters hand these out for writing too, so changes made while no atmosphere is listed land
// here.
Static<Sky> s_defaultSky;
Static<Fog> s_defaultFog;

}  // namespace

Sky& Atmosphere::CurrentSky() {
  const auto& all = Stage::Get().atmospheres;
  return all.IsEmpty() ? *s_defaultSky : all.Last()->sky;
}

Fog& Atmosphere::CurrentFog() {
  const auto& all = Stage::Get().atmospheres;
  return all.IsEmpty() ? *s_defaultFog : all.Last()->fog;
}

void Atmosphere::Enabled() { Stage::Get().atmospheres.Add(this); }

void Atmosphere::Disabled() { Stage::Get().atmospheres.Remove(this); }

}  // namespace engine
