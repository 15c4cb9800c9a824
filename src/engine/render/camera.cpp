/*
 * Lists the enabled cameras, builds their matrices and converts points between spaces. A world
 * point passes through the view and projection matrices to viewport fractions, then through the
 * pixel rectangle to the screen; the way back undoes each step. The projection takes its shape
 * from the pixel rectangle, worked out anew at each call, so it follows the size of the target or
 * screen unless an override replaces it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/app/screen.h"
#include "engine/object/describe.h"
#include "engine/render/graphics.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"

namespace engine {

ZV_DESCRIBE(Camera, "") {
  describe.Order(-1000);
  ZV_FIELDS(orthographic, viewport, depth, clearMode, backgroundColor, cullingMask, layerCullSpherical, fog, shadows);
  ZV_FIELDS(allowHDR, useOcclusionCulling, renderingPath, depthTextureMode, target);
  ZV_FIELDS_IN(kOpenings, fieldOfView, leastWidthOfView);
  ZV_FIELDS_IN(kLengths, nearClip, farClip, orthographicSize, layerCullDistances);
  ZV_OPERATIONS(Render);
}

namespace {

/// Keeps a projection from dividing by zero, whatever the game asks for.
constexpr float kLeastSpan = 0.001f;

Vec3 Unproject(const Mat4& inverseProjection, const Vec2& viewportPoint, float depth) {
  // Viewport fractions 0..1 become clip coordinates -1..1; dividing by w then undoes the
  // perspective.
  const Vec4 point = inverseProjection * Vec4(viewportPoint * 2.0f - 1.0f, depth, 1);
  return Vec3(point) / point.w;
}

}  // namespace

List<Ref<Camera>> Camera::All() {
  List<Ref<Camera>> all = Stage::Get().cameras;
  all.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  return all;
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : All()) {
    if (camera->Owner()->Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Enabled() { Stage::Get().cameras.Add(this); }

void Camera::Disabled() { Stage::Get().cameras.Remove(this); }

void Camera::CopyFrom(const Camera& other) {
  // Assigns the settings base alone, so the pose has to be taken separately.
  static_cast<CameraSettings&>(*this) = other;
  Owner()->SetPose(other.Owner()->Position(), other.Owner()->Rotation());
}

void Camera::Render() { Graphics::Get().RenderNow(*this); }

Rect Camera::PixelRect() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  // Rounds the corners rather than the size, so that viewports sharing an edge share its pixel: on
  // a width of 101, an edge at 0.33 falls on 33 for both.
  const auto toPixels = [&](Vec2 corner) { return glm::round(glm::clamp(corner, 0.0f, 1.0f) * size); };
  return Rect::FromMinMax(toPixels(viewport.Min()), toPixels(viewport.Max()));
}

float Camera::Aspect() const {
  // At least one pixel each way, so that an empty viewport does not divide by zero.
  const Vec2 size = glm::max(PixelRect().Size(), Vec2(1));
  return size.x / size.y;
}

float Camera::VerticalOpening() const {
  const float opening = Clamp(fieldOfView, 0.01f, 179);
  if (leastWidthOfView <= 0) return opening;
  const float across = Degrees(2 * std::atan(std::tan(Radians(opening) / 2) * Aspect()));
  if (across >= leastWidthOfView) return opening;
  // The same relation solved for the vertical angle. At aspect 0.5, an opening of 60 shows about
  // 32 degrees across; to keep 60 across it widens to about 98.
  const float widened = Degrees(2 * std::atan(std::tan(Radians(Clamp(leastWidthOfView, 0.01f, 179)) / 2) / Aspect()));
  return Clamp(widened, opening, 179);
}

Mat4 Camera::ViewMatrix() const {
  if (viewOverride) return *viewOverride;
  // The inverse of the pose: a point is moved first, then turned. The object's scale plays no
  // part.
  return glm::translate(glm::mat4_cast(Inverse(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (projectionOverride) return *projectionOverride;
  // Only perspective needs a near plane in front of the eye; an orthographic one may lie at or
  // behind it.
  const float near = orthographic ? nearClip : std::max(nearClip, kLeastSpan);
  // The least gap grows with the near distance, since a fixed one would be lost to float rounding:
  // at near 5000 it is 5.
  const float far = std::max(farClip, near + kLeastSpan * std::max(1.0f, std::abs(near)));
  if (!orthographic) return glm::perspectiveLH_NO(Radians(VerticalOpening()), Aspect(), near, far);
  const Vec2 half = Vec2(Aspect(), 1) * std::max(orthographicSize, kLeastSpan);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

// Lengyel's method: the far plane is tilted to pass through the corner of the frustum opposite the new near plane.
Mat4 ObliqueMatrix(const Mat4& projection, const Vec4& plane) {
  // glm indexes matrices by column, so transposing makes each row reachable as one vector.
  Mat4 rows = glm::transpose(projection);
  const Vec4 corner = glm::inverse(projection) * Vec4(Sign(plane.x), Sign(plane.y), 1, 1);
  // On the plane this row gives z = -w, the near limit. The scale makes the far corner, whose w is
  // 1, come to 2 - 1 = 1, the far limit.
  rows[2] = plane * (2 / glm::dot(plane, corner)) - rows[3];
  return glm::transpose(rows);
}

Mat4 Camera::ObliqueProjection(const Vec4& plane) const { return ObliqueMatrix(ProjectionMatrix(), plane); }

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec4 inView = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * inView;
  // The z comes from view space, so it remains a distance rather than a clip depth.
  return {clip.w == 0 ? Vec2() : Vec2(clip) / clip.w / 2.0f + 0.5f, inView.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  const Mat4 inverseProjection = glm::inverse(ProjectionMatrix());
  const Vec3 near = Unproject(inverseProjection, Vec2(point), -1);
  const Vec3 along = Unproject(inverseProjection, Vec2(point), 0) - near;
  // Two depths fix the line through the viewport point, which is then followed to the wanted z. If
  // near.z and along.z are both 0.3, a z of 0.9 lies two steps along.
  return Vec3(glm::inverse(ViewMatrix()) * Vec4(near + along * ((point.z - near.z) / along.z), 1));
}

Vec3 Camera::ViewportToScreen(const Vec3& point) const {
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToViewport(const Vec3& point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.Min()) / glm::max(pixels.Size(), Vec2(1)), point.z};
}

Ray Camera::ViewportToRay(const Vec2& point) const {
  constexpr float kFarEnoughToAimBy = 100;
  const Vec3 start = ViewportToWorld(Vec3(point, nearClip));
  // The second point is taken far off, so that rounding in either hardly turns the ray.
  return {start, ViewportToWorld(Vec3(point, nearClip + kFarEnoughToAimBy)) - start};
}

}  // namespace engine
