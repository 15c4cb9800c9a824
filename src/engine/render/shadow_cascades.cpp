#include "engine/render/shadow_cascades.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

/// A cascade covers a ball ahead of the camera. These are shares of its reach.
constexpr float kCenterAhead = 0.45f;
constexpr float kRadius = 0.55f;
/// Each cascade reaches this share of the one before.
constexpr float kNextReach = 0.2f;
/// How far towards the sun something may stand and still cast a shadow into the ball.
constexpr float kCasterRange = 150;

}  // namespace

ShadowCascades::ShadowCascades(const View& view, const Lighting& lighting) {
  const QualityLevel& quality = Quality::Current();
  if (lighting.shadows == LightShadows::None || view.camera->nearClip >= quality.shadowDistance) return;
  mapSize = quality.shadowMapSize;
  taps = lighting.shadows == LightShadows::Soft ? quality.shadowTaps : 1;

  const Mat4 worldToSun = glm::mat4_cast(Inverse(LookRotation(-lighting.towardsSun)));
  const auto centerFor = [&](float reach) {
    return Vec3(worldToSun * Vec4(view.position + view.forward * (reach * kCenterAhead), 1));
  };
  float reach = quality.shadowDistance;
  const float near = centerFor(reach).z - reach - kCasterRange;
  const float far = centerFor(reach).z + 2 * reach;
  for (int cascade = 0; cascade < std::min(quality.shadowCascades, kMost); ++cascade, reach *= kNextReach) {
    // Moving by whole pixels of the map keeps the edges of shadows from crawling.
    const float radius = reach * kRadius;
    const float pixel = 2 * radius / static_cast<float>(mapSize);
    const Vec2 center = glm::round(Vec2(centerFor(reach)) / pixel) * pixel;
    const Rect area = Rect::FromMinMax(center - radius, center + radius);
    viewProjections.push_back(glm::orthoLH_NO(area.x, area.Max().x, area.y, area.Max().y, near, far) * worldToSun);
  }
}

}  // namespace engine
