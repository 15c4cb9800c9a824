/*
 * Mirrors the scene in a surface by drawing it a second time through a hidden camera. When a
 * camera is about to draw the surface, the render target passes it to the surface, which may move
 * itself under the camera and then asks that camera's reflection settings for a picture. The
 * settings find or make a reflection object under the surface's id, and that object copies the
 * surface's options, draws the mirrored view into its texture and hands it to the material. All of
 * this has to finish before the camera goes on to draw the surface.
 */
#include "game/camera/planar_reflection.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_keywords.h"
#include "engine/render/texture.h"
#include "game/core/platform/device_settings.h"

namespace game {

ZV_DESCRIBE(zvReflectionSurface, "zvCamera") {
  ZV_FIELDS(m_ClipPlaneOffset, CullingMask, HDR, OcclusionCulling, TextureScale, renderingPath, sharedMaterial,
            reflectionSurface, reflectionSampler, clipFarDistances, useForceNearClip, forceNearClip, useForceFarClip,
            forceFarClip, reflectBuilding, forceLayerMask, useUnderSide, mapToView);
  ZV_OPERATIONS(OnRenderSea);
}

ZV_DESCRIBE(zvRenderTarget, "zvCamera") { ZV_FIELDS(target); }

ZV_DESCRIBE(zvCameraReflectionSettings, "zvCamera") { ZV_OPERATIONS(ForceDepth); }

ZV_DESCRIBE(zvReflectionObject, "zvCamera") {}

namespace {

/// Ids go to surfaces once each, from 1, for the whole run.
Static<int> s_surfaceCount;

// The keywords that the sea's shaders read once a mirror is under way.
constexpr std::string_view kMirrorKeywords[] = {"editor_off", "cubeMap_off"};

/// A camera this far up moves the surface under it in jumps, twice as long as the height above it.
constexpr float kFollowHeight = 11;
/// The steps in which "_TexturesScale" follows the camera's height over the surface.
constexpr float kHeightStep = 20;

}  // namespace

// Counting up before returning leaves 0 for a surface that has no id yet.
int zvReflectionSurface::nextId() { return ++*s_surfaceCount; }

int zvReflectionSurface::reflectionSurfaceCount() { return *s_surfaceCount; }

void zvReflectionSurface::Init() {
  // Enabling, drawing and making a mirror all come through here. The id must not change after the
  // first call, because the cameras file their reflection objects under it.
  if (inited) return;
  surfaceId = nextId();
  inited = true;
}

Ref<Material> zvReflectionSurface::GetMaterial() const {
  if (sharedMaterial) return sharedMaterial;
  // The drawn copy: a water surface hands its renderers a material of their own.
  const Ref<Renderer> renderer = Get<Renderer>();
  return renderer ? renderer->SharedMaterial() : nullptr;
}

void zvReflectionSurface::Disabled() {
  LogInfo("sea deactivated {}", Owner()->Name());
  for (const std::string_view keyword : kMirrorKeywords) ShaderKeywords::Disable(keyword);
}

void zvReflectionSurface::OnRenderSea(const Ref<Camera>& camera) {
  if (!camera || camera->Owner()->Tag() == "NearCamera") return;
  if (!reflectionSurface) reflectionSurface = Owner();
  for (const std::string_view keyword : kMirrorKeywords) ShaderKeywords::Enable(keyword);
  Init();
  const Ref<zvCameraReflectionSettings> settings = camera->Get<zvCameraReflectionSettings>();
  // A camera without reflection settings gets no mirror of its own, though the keywords and the id
  // are already set by then.
  if (!settings) return;
  settings->Initialize();
  // The surface moves before the mirror is drawn, since the drawing takes its plane from the
  // surface's position.
  if (mapToView) FollowView(camera, *settings);
  settings->ForceDepth();
  if (zvDeviceSettings::CanRenderSea()) settings->UpdateReflection(*this);
}

void zvReflectionSurface::FollowView(const Ref<Camera>& camera, zvCameraReflectionSettings& settings) {
  const Vec3 eye = camera->Owner()->Position();
  const Vec3 anchor = settings.GetlastReflectionPosition();
  // A camera's first sight of the surface moves it too: the anchor at the origin is no place that it was put.
  const bool isFirst = !_hasFollowed.Contains(camera);
  // The distance includes the height. With the surface at height 0 and the eye at 31, the limit is
  // (31 - 11) * 2 = 40 m, of which 31 are height, so the eye can drift about 25 m sideways before
  // the surface jumps. Below 22 m the height alone exceeds the limit, and the surface follows in
  // every frame.
  if (isFirst || eye.y < kFollowHeight || Distance(eye, anchor) > (eye.y - kFollowHeight) * 2) {
    _hasFollowed.AddUnique(camera);
    const Vec3 under(eye.x, reflectionSurface->Position().y, eye.z);
    settings.UpdatelastReflectionPosition(under);
    reflectionSurface->SetPosition(under);
  } else {
    // The anchor belongs to this camera, while the surface is shared. Another camera may have
    // moved it since, so it is put back even when no jump is due.
    reflectionSurface->SetPosition(anchor);
  }
}

void zvRenderTarget::AboutToBeDrawn(const Ref<Camera>& camera) {
  if (target) target->OnRenderSea(camera);
}

void zvCameraReflectionSettings::ForceDepth() {
  // Adds the depth flag and leaves the camera's other depth modes as they are.
  if (const Ref<Camera> camera = pCamera()) camera->depthTextureMode |= DepthTextureMode::Depth;
}

void zvCameraReflectionSettings::UpdateReflection(zvReflectionSurface& surface) {
  MakeReflectionObject(surface);
  // The lookup can still come back empty, because nothing is made while there is no viewer camera.
  if (const Ref<zvReflectionObject> reflection = reflectionObjects.Get(surface.surfaceId))
    reflection->UpdateReflection();
}

bool zvCameraReflectionSettings::MakeReflectionObject(zvReflectionSurface& surface) {
  surface.Init();
  if (reflectionObjects.Get(surface.surfaceId)) return true;
  const Ref<Camera> viewer = pCamera();
  if (!viewer) return true;

  // A reflection object already beneath the camera is taken over, switched off or not, before a
  // new one is made.
  Ref<zvReflectionObject> reflection = GetInChildren<zvReflectionObject>(Inactive::Include);
  Ref<Camera> mirror;
  if (!reflection) {
    mirror = SceneObject::Create("reflectionCamera", Owner())->Add<Camera>();
  } else {
    mirror = reflection->GetOrAdd<Camera>();
  }
  // The copy comes first, because it brings the viewer's own values for what the next lines set
  // differently.
  mirror->CopyFrom(*viewer);
  mirror->viewport = {0, 0, 1, 1};
  mirror->cullingMask = NoWaterMask();
  mirror->target = nullptr;
  // Shadow maps are drawn anew for each camera, and a mirror seen through ripples is not worth that.
  mirror->shadows = false;
  mirror->Owner()->SetParent(Owner());
  // Switched off, it takes no part in the normal drawing; it draws when UpdateReflection() calls
  // Render().
  mirror->SetEnabled(false);
  if (!reflection) reflection = mirror->Owner()->Add<zvReflectionObject>();
  reflection->Init(Ref<zvReflectionSurface>(&surface), this);
  reflectionObjects.Set(surface.surfaceId, reflection);
  return true;
}

void zvReflectionObject::Init(const Ref<zvReflectionSurface>& surface,
                              const Ref<zvCameraReflectionSettings>& settings) {
  reflectionSurface = surface;
  cameraReflectionSettings = settings;
  reflectionCamera = Get<Camera>();
  if (reflectionCamera) reflectionCamera->SetEnabled(false);
}

// The texture belongs to this object and goes with it.
void zvReflectionObject::Destroyed() { Destroy(renderTexture); }

// Copies the surface's options afresh each time, so changes to them show in the next picture. Any
// missing part ends the call before the drawing, and the material then keeps the texture it had.
void zvReflectionObject::UpdateReflection() {
  constexpr int kShallowDepth = 16;
  if (!reflectionSurface || !cameraReflectionSettings || !reflectionCamera) return;
  const zvReflectionSurface& surface = *reflectionSurface;
  fullDistances = {};
  sampler = surface.reflectionSampler;
  m_ClipPlaneOffset = surface.m_ClipPlaneOffset;
  targetCamera = cameraReflectionSettings->pCamera();
  if (!targetCamera) return;
  Camera& mirror = *reflectionCamera;
  const Camera& viewer = *targetCamera;

  RenderTexture::FitToScreen(renderTexture, surface.TextureScale, kShallowDepth);
  mirror.target = renderTexture;
  mirror.depth = viewer.depth - 1;
  mirror.renderingPath = surface.renderingPath;
  mirror.allowHDR = surface.HDR;
  mirror.useOcclusionCulling = surface.OcclusionCulling;
  sharedMaterial = surface.GetMaterial();
  surfaceTransform = surface.reflectionSurface ? surface.reflectionSurface : surface.Owner();

  if (!sharedMaterial) return ReportOnce(fmt::format("material not found {}", sampler));
  if (!sharedMaterial->HasProperty(sampler)) return ReportOnce("zvReflectionObject material invalid");
  // Forgets the last problem once all is well, so that the same one is logged again if it returns.
  _reported.clear();

  mirror.fieldOfView = viewer.fieldOfView;
  if (surface.clipFarDistances) SetShortDistances();
  SetClipPlanes(surface);

  // The engine turns face culling round by itself for a view that mirrors, as this one does.
  const Vec3 point = surfaceTransform->Position();
  Vec3 normal = surfaceTransform->Up();
  // The clip offset also delays the flip: with the surface at height 0 and an offset of 0.07, an
  // eye at -0.05 still sees the upper side and one at -1 the lower.
  if (surface.useUnderSide && viewer.Owner()->Position().y < point.y - m_ClipPlaneOffset) normal = -normal;
  // The offset shifts the plane along the normal. A level surface at height 5 with an offset of
  // 0.07 gives a distance of -5.07, a mirror plane at height 5.07.
  const Vec4 plane(normal, -Dot(normal, point) - m_ClipPlaneOffset);
  mirror.cullingMask = MaskFor(surface);

  const Mat4 reflection = CalculateReflectionMatrix(plane);
  // Read from right to left: a point is first mirrored in the world, then seen through the
  // viewer's own view. It is set before the projection, whose clip plane is worked out in the
  // mirror's view space.
  mirror.viewOverride = viewer.ViewMatrix() * reflection;
  // Laying the near plane onto the surface cuts away what lies behind it, which would otherwise
  // stand between the mirrored eye and the mirrored scene.
  mirror.projectionOverride = viewer.ObliqueProjection(CameraSpacePlane(mirror, point, normal, 1));
  const Vec3 turned = ToEuler(viewer.Owner()->Rotation());
  // The position goes through the same reflection, and the turn about x changes sign while y and z
  // stay: 20 degrees becomes -20.
  mirror.Owner()->SetPose(Vec3(reflection * Vec4(viewer.Owner()->Position(), 1)),
                          FromEuler(-turned.x, turned.y, turned.z));
  mirror.clearMode = viewer.clearMode;
  mirror.Render();

  sharedMaterial->SetTexture(sampler, renderTexture);
  // An eye 45 m above the surface gives floor(2.25) * 20 = 40, and 60 is sent. Below the surface
  // the height is held at 0, so the least value sent is 20.
  const float height = std::floor((viewer.Owner()->Position().y - point.y) / kHeightStep) * kHeightStep;
  sharedMaterial->SetFloat("_TexturesScale", std::max(height, 0.0f) + kHeightStep);
}

void zvReflectionObject::ReportOnce(const std::string& problem) {
  if (_reported == problem) return;
  _reported = problem;
  LogWarning("{}", problem);
}

void zvReflectionObject::SetShortDistances() {
  constexpr std::pair<int, float> kLayers[] = {{11, 50}, {12, 50}, {17, 200}};
  constexpr float kElse = 100;
  constexpr int kTerrain = 10;
  // The general distance goes in first, and the exceptions then overwrite it. Terrain comes last
  // and reaches as far as the mirror's far plane.
  fullDistances.fill(kElse);
  for (const auto& [layer, distance] : kLayers) fullDistances[layer] = distance;
  fullDistances[kTerrain] = reflectionCamera->farClip;
  reflectionCamera->layerCullDistances = fullDistances;
}

void zvReflectionObject::SetClipPlanes(const zvReflectionSurface& surface) {
  constexpr float kNear = 1;
  Camera& mirror = *reflectionCamera;
  mirror.nearClip = surface.useForceNearClip ? surface.forceNearClip : kNear;
  if (surface.useForceFarClip) {
    mirror.farClip = surface.forceFarClip;
  } else {
    // Without a forced far plane, the near plane returns to 1 m and the far plane stays as it was.
    mirror.nearClip = kNear;
  }
}

// Starts from what the viewer itself sees, so a layer hidden from the viewer stays out of the
// mirror, unless the surface forces its own mask.
LayerMask zvReflectionObject::MaskFor(const zvReflectionSurface& surface) const {
  if (surface.forceLayerMask) return surface.CullingMask;
  LayerMask mask = targetCamera->cullingMask & ~LayerMask::Named({"Water"});
  if (surface.reflectBuilding) mask = mask & ~LayerMask::Named({"Building"});
  return mask;
}

// Each point moves by twice its distance to the plane, against the normal, which must have length
// one. For the normal (0, 1, 0) and distance -5, a point at height 8 goes to -8 + 10 = 2. The
// matrix is indexed by column first, so column 3 holds the shift.
Mat4 zvReflectionObject::CalculateReflectionMatrix(const Vec4& plane) {
  const Vec3 normal(plane);
  Mat4 reflection(1);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) reflection[column][row] -= 2 * normal[row] * normal[column];
    reflection[3][column] = -2 * plane.w * normal[column];
  }
  return reflection;
}

Vec4 zvReflectionObject::CameraSpacePlane(const Camera& camera, Vec3 point, Vec3 normal, float side) const {
  constexpr float kLeastLength = 1e-5f;
  const Mat4 toView = camera.ViewMatrix();
  // The point is transformed with a fourth component of 1 and the normal with 0, so the camera's
  // position shifts only the point.
  const Vec3 onPlane(toView * Vec4(point + normal * m_ClipPlaneOffset, 1));
  Vec3 facing(toView * Vec4(normal, 0));
  // A normal too short to normalize becomes zero instead of being divided by almost nothing.
  facing = Length(facing) > kLeastLength ? Normalized(facing) * side : Vec3();
  return {facing, -Dot(onPlane, facing)};
}

Mat4 zvReflectionObject::CalculateObliqueMatrix(const Mat4& projection, const Vec4& clipPlane) {
  return ObliqueMatrix(projection, clipPlane);
}

}  // namespace game
