/*
 * Holds what a picture is drawn from, either a camera or the flat screen, and decides which bounds
 * and renderers belong in it. Admits and Sees read the camera, so they are for views made from
 * one.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside where -w <= x <= w, and likewise for y and z, so each sum or difference of
    // rows is a plane facing inwards. They are not normalized: only the sign of a distance counts.
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // Tests the corner farthest along the normal. A box near an edge of the frustum may pass
    // though it is outside, but none that is partly inside fails.
    return Dot(normal, bounds.center) + Dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
  });
}

View::View(Camera& source) {
  const Mat4 worldToView = source.ViewMatrix();
  const Mat4 viewToWorld = glm::inverse(worldToView);
  camera = &source;
  right = Vec3(viewToWorld[0]);
  up = Vec3(viewToWorld[1]);
  forward = Vec3(viewToWorld[2]);
  position = Vec3(viewToWorld[3]);
  pixels = source.PixelRect();
  viewProjection = source.ProjectionMatrix() * worldToView;
  // A negative determinant means that the view matrix flips handedness.
  isMirrored = glm::determinant(worldToView) < 0;
  _frustum = Frustum(viewProjection);
}

View::View(const Vec2& screenSize) {
  constexpr float kDepth = 10000;
  position = Vec3(screenSize / 2.0f, -kDepth);
  pixels = Rect::FromMinMax({}, screenSize);
  viewProjection = glm::orthoLH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -kDepth, kDepth);
  _frustum = Frustum(viewProjection);
}

bool View::Admits(int layer, const Bounds& bounds) const {
  if (!camera->cullingMask.Contains(layer)) return false;
  const float limit = camera->layerCullDistances[layer];
  if (limit <= 0) return true;
  if (camera->layerCullSpherical) return LengthSquared(bounds.ClosestPoint(position) - position) <= limit * limit;
  // Measures the depth of the box's nearest corner: a middle 50 ahead with a reach of 10 counts as
  // 40.
  return Dot(bounds.center - position, forward) - Dot(bounds.extents, glm::abs(forward)) <= limit;
}

bool View::Sees(const Renderer& renderer) const {
  const int layer = renderer.Owner()->Layer();
  return camera->cullingMask.Contains(layer) && !renderer.IsOverlay() && renderer.IsDrawnBy(*camera) &&
         Sees(layer, renderer.WorldBounds());
}

float View::DistanceTo(const Vec3& point) const {
  return camera && !camera->orthographic ? Distance(point, position) : Dot(point - position, forward);
}

}  // namespace engine
