/*
 * Works out what lights a view. The sun is chosen first, for views without a camera too; lamps,
 * sky, fog and grading need a camera. Lights come from the stage's list and count only if their
 * mask shares a layer with the camera's.
 */
#include "engine/render/lighting.h"

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

bool Reaches(const Light& light, const View& view) {
  return view.camera && (light.cullingMask & view.camera->cullingMask) != LayerMask{};
}

Bounds ReachOf(const Light& lamp) { return {lamp.Owner()->Position(), Vec3(lamp.range)}; }

}  // namespace

Vec3 Radiance(const Light& light) { return Vec3(ToLinear(light.color)) * light.intensity; }

Lighting::Lighting(const View& view) {
  ChooseSun(view);
  // Set before the early return, so that views without a camera and orthographic ones have no fog.
  fog.enabled = false;
  if (!view.camera) return;
  ChooseLamps(view);
  sky = Atmosphere::CurrentSky();
  if (view.camera->fog && !view.camera->orthographic) fog = Atmosphere::CurrentFog();
  grading = ColorVolume::GradingAt(view.position);
}

void Lighting::ChooseSun(const View& view) {
  const Light* sun = nullptr;
  for (const Ref<Light>& light : Stage::Get().lights) {
    if (light->kind != LightType::Directional || !Reaches(*light, view)) continue;
    // Of equally bright suns the first in the list stays.
    if (!sun || light->intensity > sun->intensity) sun = light.Get();
  }
  if (!sun) {
    // Models in menus are lit from over the viewer's shoulder.
    constexpr float kStudioLight = 0.7f;
    towardsSun = Normalized(view.up - view.forward - view.right / 2.0f);
    sunLight = Vec3(kStudioLight);
    return;
  }
  towardsSun = -sun->Owner()->Forward();
  sunLight = Radiance(*sun);
  shadowStrength = Clamp01(sun->shadowStrength);
  // Shadows stay off unless the camera, the strength and the sun's intensity all call for them.
  if (view.camera->shadows && shadowStrength > 0 && sun->intensity > 0) shadows = sun->shadows;
}

void Lighting::ChooseLamps(const View& view) {
  for (const Ref<Light>& light : Stage::Get().lights) {
    const bool burns = light->kind != LightType::Directional && light->intensity > 0 && light->range > 0;
    if (burns && Reaches(*light, view) && view.Touches(ReachOf(*light))) lamps.push_back(light.Get());
  }
  // Sorts by the distance to the edge of a lamp's reach: one 12 away with a range of 10 counts as
  // 2 and goes before one 5 away with a range of 1, which counts as 4. Ties keep their order.
  std::ranges::stable_sort(
      lamps, {}, [&](const Light* lamp) { return Distance(lamp->Owner()->Position(), view.position) - lamp->range; });
  // The upper limit is also the length of the lamp arrays in ViewBlock, which are filled without a
  // check.
  lamps.resize(std::min<size_t>(lamps.size(), std::min(Quality::Current().lamps, kMostLamps)));
}

std::vector<Bounds> Lighting::LampBounds() const {
  std::vector<Bounds> bounds;
  for (const Light* lamp : lamps) bounds.push_back(ReachOf(*lamp));
  return bounds;
}

}  // namespace engine
