#pragma once

#include <array>

#include "engine/render/camera.h"
#include "game/camera/camera_settings.h"
#include "game/prelude.h"

namespace game {

class zvCameraReflectionSettings;
class zvReflectionObject;

/// The settings of a mirroring surface, such as the sea, and the choice of whether and where it is mirrored.
class zvReflectionSurface : public Component {
  ZV_TYPE(zvReflectionSurface, Component);

 public:
  int surfaceId = 0;
  float m_ClipPlaneOffset = 0.07f;  ///< Metres from the surface along its normal, so that its own ripples are cut.
  LayerMask CullingMask = ~LayerMask::Only(4);  ///< What `forceLayerMask` mirrors: all but "Water".
  bool HDR = false;
  bool OcclusionCulling = true;
  float TextureScale = 1;  ///< The picture's size as a share of the screen's.
  RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
  Ref<Material> sharedMaterial;  ///< That of the renderer on its object when empty.
  bool inited = false;
  Ref<SceneObject> reflectionSurface;  ///< What `mapToView` moves; its own object when empty.
  std::string reflectionSampler = "_ReflectionTex";
  bool clipFarDistances = true;  ///< Mirrors only what is near: 50 m of buildings, 200 m of large things, else 100 m.
  bool useForceNearClip = false;
  float forceNearClip = 0.1f;  ///< Metres. Holds only together with a forced far plane.
  bool useForceFarClip = false;
  float forceFarClip = 1000;     ///< Metres.
  bool reflectBuilding = false;  ///< Set: the "Building" layer is left out of the mirror.
  bool forceLayerMask = false;   ///< Mirrors exactly `CullingMask`.
  bool useUnderSide = false;     ///< Flips the plane for a camera below the surface.
  bool mapToView = false;  ///< Keeps the surface under the camera: each frame near the ground, in jumps higher up.

  /// The next surface's id, counted from 1 for the whole run.
  static int nextId();
  static int reflectionSurfaceCount();

  /// A camera is about to draw the surface: moves it and has that camera's reflection drawn.
  void OnRenderSea(const Ref<Camera>& camera);
  void Init();
  Ref<Material> GetMaterial() const;
  void ClearCamera() {}

 protected:
  void Enabled() override { Init(); }
  void Disabled() override;

 private:
  void FollowView(const Ref<Camera>& camera, zvCameraReflectionSettings& settings);

  List<Ref<Camera>> _hasFollowed;
};

/// Tells its surface whenever a camera is about to draw the object.
class zvRenderTarget : public Component {
  ZV_TYPE(zvRenderTarget, Component);

 public:
  Ref<zvReflectionSurface> target;

 protected:
  void AboutToBeDrawn(const Ref<Camera>& camera) override;
};

/// Gives its camera mirror cameras, one for each surface that it sees, kept switched off beneath it.
class zvCameraReflectionSettings : public zvCameraSettings {
  ZV_TYPE(zvCameraReflectionSettings, zvCameraSettings);

 public:
  OrderedMap<int, Ref<zvReflectionObject>> reflectionObjects;  ///< By surface id.
  Vec3 lastReflectionPosition;                                 ///< Where the surface was last moved to.

  void ForceDepth();
  void UpdateReflection(zvReflectionSurface& surface);
  bool MakeReflectionObject(zvReflectionSurface& surface);
  Vec3 GetlastReflectionPosition() const { return lastReflectionPosition; }
  void UpdatelastReflectionPosition(const Vec3& position) { lastReflectionPosition = position; }

 protected:
  void Init() override { reflectionObjects.Clear(); }
};

/// Draws its camera's view mirrored in a surface, into the picture that the surface's material shows.
class zvReflectionObject : public Component {
  ZV_TYPE(zvReflectionObject, Component);

 public:
  Ref<Camera> reflectionCamera;
  Ref<Camera> targetCamera;
  Ref<RenderTexture> renderTexture;
  Ref<zvCameraReflectionSettings> cameraReflectionSettings;
  Ref<SceneObject> surfaceTransform;
  Ref<Material> sharedMaterial;
  std::string sampler = "_ReflectionTex";
  float m_ClipPlaneOffset = 0.07f;
  Ref<zvReflectionSurface> reflectionSurface;
  std::array<float, kLayerCount> fullDistances{};

  void Init(const Ref<zvReflectionSurface>& surface, const Ref<zvCameraReflectionSettings>& settings);
  void UpdateReflection();

  /// Across the plane (normal, distance): points p with dot(normal, p) + distance = 0 stay put.
  static Mat4 CalculateReflectionMatrix(const Vec4& plane);
  /// The plane through `point` with `normal`, moved out by the clip offset, in the camera's view space.
  Vec4 CameraSpacePlane(const Camera& camera, Vec3 point, Vec3 normal, float side) const;
  /// The projection with its near plane laid onto the clip plane, given in view space.
  static Mat4 CalculateObliqueMatrix(const Mat4& projection, const Vec4& clipPlane);
  static float sgn(float a) { return a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f; }

 protected:
  void Destroyed() override;

 private:
  /// A failure is logged when it begins, not in every frame that it lasts.
  void ReportOnce(const std::string& problem);
  void SetShortDistances();
  void SetClipPlanes(const zvReflectionSurface& surface);
  LayerMask MaskFor(const zvReflectionSurface& surface) const;

  std::string _reported;
};

}  // namespace game
