#include "game/environment/water/water_surface.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/waves.h"

namespace game {

ZV_DESCRIBE(WaterSurface, "") { ZV_FIELDS(material, quality, reflectionLayers); }

Ref<Material> WaterSurface::WaveMaterial() {
  if (!material && Get<Renderer>()) material = Get<Renderer>()->SharedMaterial();
  if (_ownMaterial || !material) return _ownMaterial;
  _ownMaterial = Instantiate(material);
  for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>(Inactive::Include)) {
    if (renderer->SharedMaterial() == material) renderer->SetSharedMaterial(_ownMaterial);
  }
  return _ownMaterial;
}

void WaterSurface::SetCalm(bool calm) {
  if (WaveMaterial()) _ownMaterial->SetFloat("_WaveHeight", calm ? 0 : material->GetFloat("_WaveHeight"));
}

Vec3 WaterSurface::PointAt(const Vec3& position) const {
  const Ref<Material> drawn = _ownMaterial ? _ownMaterial : material;
  const float swell = drawn ? Waves(*drawn, Clock::Now()).HeightAt(position) : 0;
  return {position.x, Owner()->Position().y + swell, position.z};
}

void WaterSurface::CameraInside(const Ref<Camera>& camera) { _camerasOutside.Remove(camera); }

void WaterSurface::CameraLeft(const Ref<Camera>& camera) { _camerasOutside.AddUnique(camera); }

void WaterSurface::AboutToBeDrawn(const Ref<Camera>& camera) {
  if (camera == _mirror || !WaveMaterial()) return;
  const bool reflects = quality != WaterQuality::Low && reflectionLayers != LayerMask{} &&
                        !_camerasOutside.Contains(camera) && camera->Owner()->Position().y > Owner()->Position().y;
  if (reflects) DrawReflection(*camera);
  _ownMaterial->SetTexture("_ReflectionTex", reflects ? _mirror->target : nullptr);
}

void WaterSurface::Destroyed() {
  if (_mirror) Destroy(_mirror->target);
  Destroy(_ownMaterial);
}

void WaterSurface::DrawReflection(const Camera& viewer) {
  const int side = quality == WaterQuality::High ? 512 : 256;
  if (!_mirror) {
    _mirror = SceneObject::Create("mirror", Owner())->Add<Camera>();
    _mirror->SetEnabled(false);
  }
  const Ref<RenderTexture> picture = _mirror->target ? _mirror->target : RenderTexture::Create(side, side);
  if (picture->Width() != side) picture->Resize(side, side);

  _mirror->CopyFrom(viewer);
  _mirror->target = picture;
  _mirror->viewport = {0, 0, 1, 1};
  _mirror->clearMode = ClearMode::Sky;
  _mirror->shadows = false;
  _mirror->cullingMask = reflectionLayers & ~LayerMask::Only(Owner()->Layer());

  const float level = Owner()->Position().y;
  const Mat4 view = viewer.ViewMatrix() * ComposeMatrix({0, 2 * level, 0}, kIdentity, {1, -1, 1});
  _mirror->viewOverride = view;
  _mirror->projectionOverride = viewer.ProjectionMatrix();
  // The near plane lies on the water, so that nothing under it is mirrored.
  _mirror->projectionOverride = _mirror->ObliqueProjection(glm::transpose(glm::inverse(view)) * Vec4(kUp, -level));
  _mirror->Render();
}

}  // namespace game
