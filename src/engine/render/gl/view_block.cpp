/*
 * Packs the state of one view into the block that the shaders read. The constructor copies
 * matrices and places first, then scales the light by the exposure. The grading matrix has to be
 * ready before SetAir, which grades the sky's and the fog's colours with it.
 */
#include "engine/render/gl/view_block.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/object/clock.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// Takes a screen colour, with 1 as its fourth part, to the graded one.
Mat4 GradingMatrix(const Grading& grading) {
  // The weights add up to 1, so a grey keeps its value at any saturation.
  constexpr Vec3 kLuma{0.3f, 0.59f, 0.11f};
  const glm::mat3 saturate = glm::mat3(grading.saturation) + glm::outerProduct(kOne, kLuma) * (1 - grading.saturation);
  // Scales about the middle grey: at a contrast of 2, 0.5 stays 0.5 and 0.75 becomes 1.
  const Mat4 contrast = glm::scale(glm::translate(Mat4(1), Vec3(1 - grading.contrast) / 2.0f), Vec3(grading.contrast));
  return glm::scale(Mat4(1), Vec3(ToVec4(grading.filter))) * contrast * Mat4(saturate);
}

Vec4 FogCurve(const Fog& fog) {
  if (fog.mode == FogMode::Exponential) return {fog.density / 4, 0, 0, 1};
  if (fog.mode == FogMode::ExponentialSquared) return {fog.density / 2, 0, 1, 1};
  // The first two parts are a slope and an offset: a fog from 10 to 60 gives 0.02 and -0.2, which
  // makes 0 at 10 and 1 at 60. The least span keeps the division finite where the end is not
  // beyond the start.
  const float span = std::max(fog.end - fog.start, kTinyLength);
  return {1 / span, -fog.start / span, 0, 0};
}

/// Takes a point of the viewport, in -1..1, to the direction in which it looks.
Mat4 SkyRays(const View& view) {
  const Camera& camera = *view.camera;
  // Half the picture's height at a distance of 1, so 90 degrees give 1. The clamp keeps the
  // tangent finite.
  const float height = std::tan(Radians(Clamp(camera.fieldOfView, 0.01f, 179)) / 2);
  return glm::mat3(view.right * height * camera.Aspect(), view.up * height, view.forward);
}

}  // namespace

ViewBlock::ViewBlock(const View& view, const Lighting& lighting, const ShadowCascades& cascades)
    : viewProjection(view.viewProjection),
      grading(GradingMatrix(lighting.grading)),
      eye(view.position, Clock::Now()),
      viewport(view.pixels.Min(), 1.0f / view.pixels.Size()),
      towardsSun(lighting.towardsSun, lighting.shadowStrength) {
  const float exposure = std::exp2(lighting.grading.exposure);
  if (view.camera) skyRays = SkyRays(view);
  sunLight = Vec4(lighting.sunLight * exposure, 0);
  SetAir(lighting, exposure);
  SetShadows(cascades);
  for (size_t index = 0; index < lighting.lamps.size(); ++index) SetLamp(index, *lighting.lamps[index], exposure);
}

void ViewBlock::SetAir(const Lighting& lighting, float exposure) {
  // These colours are not made linear, so they take the root of the exposure: a light four times
  // as strong only doubles them.
  const auto graded = [&](Color color, float fourth) {
    return Vec4(Vec3(grading * Vec4(Vec3(ToVec4(color)) * std::sqrt(exposure), 1)), fourth);
  };
  const Sky& sky = lighting.sky;
  lightFromAbove = ToLinear(sky.lightFromAbove) * exposure;
  lightFromBelow = ToLinear(sky.lightFromBelow) * exposure;
  zenith = graded(sky.zenith, sky.stars);
  horizon = graded(sky.horizon, 0);
  cloud = graded(sky.cloudColor, sky.clouds);
  fogColor = graded(lighting.fog.color, 0);
  fogCurve = FogCurve(lighting.fog);
}

void ViewBlock::SetShadows(const ShadowCascades& cascades) {
  if (cascades.viewProjections.empty()) return;
  worldToShadow = cascades.viewProjections.front();
  // Leads from the first cascade's space through the world to the last one's. Only an offset and
  // one scale are kept, which relies on both looking the same way. With a single cascade this is
  // no offset and a scale of 1.
  const Mat4 wideToNear = cascades.viewProjections.back() * glm::inverse(worldToShadow);
  nearCascade = {wideToNear[3].x, wideToNear[3].y, wideToNear[0].x, 1.0f / static_cast<float>(cascades.mapSize)};
}

void ViewBlock::SetLamp(size_t index, const Light& lamp, float exposure) {
  constexpr float kSoftRimShare = 0.4f;
  // A squared distance times the fourth part reaches 1 at the range: a range of 10 gives 0.01.
  lampPlaces[index] = Vec4(lamp.Owner()->Position(), 1 / (lamp.range * lamp.range));
  lampLights[index] = Vec4(Radiance(lamp) * exposure, 0);
  lampCones[index] = Vec4(kZero, 1);
  if (lamp.kind != LightType::Spot) return;
  const float rim = std::cos(Radians(Clamp(lamp.spotAngle, 1, 179)) / 2);
  // The dot product with the direction to the lamp, plus the fourth part, is 0 at the rim and 1 at
  // 40 percent of the way to the axis. For a cone of 120 degrees these are cosines of 0.5 and 0.7.
  // Other lamps keep the constant 1 set above.
  lampCones[index] = Vec4(-lamp.Owner()->Forward(), -rim) / ((1 - rim) * kSoftRimShare);
}

}  // namespace engine
