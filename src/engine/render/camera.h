#pragma once

#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"
#include "engine/object/layers.h"

namespace engine {

class RenderTexture;

/// What a camera does to its viewport before it draws.
ZV_ENUM(ClearMode, Sky, Color, DepthOnly, Nothing);

/// The picture a forward renderer always draws; the others are kept for cameras that copy them.
ZV_ENUM(RenderingPath, UsePlayerSettings, VertexLit, Forward, DeferredShading);

/// Pictures of the scene's depth that a camera keeps beside its colour, for the materials that ask for them.
ZV_ENUM(DepthTextureMode, None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4);
ZV_FLAGS(DepthTextureMode);

/// What `Camera::CopyFrom` copies.
struct CameraSettings {
  float fieldOfView = 60;  ///< Vertical, in degrees.
  /// Degrees across that a viewport narrower than that keeps: its vertical opening widens beyond `fieldOfView` to
  /// show them. 0 keeps the vertical opening on every shape of screen.
  float leastWidthOfView = 0;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view.
  Rect viewport{0, 0, 1, 1};   ///< Fractions of the screen or target, from the bottom left.
  float depth = 0;             ///< Cameras draw from the lowest to the highest.
  ClearMode clearMode = ClearMode::Sky;
  Color backgroundColor = kBlack;
  LayerMask cullingMask = LayerMask::All();
  std::array<float, kLayerCount> layerCullDistances{};  ///< 0 leaves it to `farClip`.
  bool layerCullSpherical = false;                      ///< Measures those from the camera, not along its axis.
  bool fog = true;
  bool shadows = true;
  // Kept and copied for the cameras that set them; the forward renderer draws the same picture whatever they say.
  bool allowHDR = true;
  bool useOcclusionCulling = true;
  RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  Ref<RenderTexture> target;  ///< Empty for the screen.
  std::optional<Mat4> viewOverride;
  std::optional<Mat4> projectionOverride;
};

/// `projection` with its near plane laid onto a plane (normal, offset) of view space, keeping the normal's side. Its
/// far plane tilts to meet the corner of the view opposite, so depth stays within range.
Mat4 ObliqueMatrix(const Mat4& projection, const Vec4& plane);

/// Draws the world as seen along its object's z axis, in every frame while it is enabled.
///
/// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the distance in
/// front of the camera, negative behind it.
class Camera : public Component, public CameraSettings {
  ZV_TYPE(Camera, Component);

 public:
  /// The enabled cameras, in the order in which they draw.
  static List<Ref<Camera>> All();
  /// The first of those tagged "MainCamera", or empty.
  static Ref<Camera> Main();

  /// Takes all settings and the pose.
  void CopyFrom(const Camera& other);
  /// Draws into `target` now, also when disabled, and also from within the callbacks of another camera.
  void Render();

  /// The viewport in whole pixels.
  Rect PixelRect() const;
  float Aspect() const;
  /// The vertical opening in degrees that it draws with: `fieldOfView`, widened on a narrow viewport to keep
  /// `leastWidthOfView` across.
  float VerticalOpening() const;
  /// From the world to a space in which the camera looks along +z. A mirrored one turns face culling round.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  /// The projection with its near plane laid onto a plane (normal, offset) in view space; it keeps the normal's side.
  Mat4 ObliqueProjection(const Vec4& plane) const;

  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 ViewportToScreen(const Vec3& point) const;
  Vec3 ScreenToViewport(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec3 ScreenToWorld(const Vec3& point) const { return ViewportToWorld(ScreenToViewport(point)); }
  /// Starts on the near plane.
  Ray ViewportToRay(const Vec2& point) const;
  Ray ScreenToRay(const Vec2& point) const { return ViewportToRay(Vec2(ScreenToViewport(Vec3(point, 0)))); }

 protected:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
