/*
 * Chooses which probe lights a point and takes the probes' pictures. A request only sets a flag;
 * `TakeThePicturesAskedFor` later clears it and draws six faces through a temporary camera.
 */
#include "engine/render/reflection_probe.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {

ZV_DESCRIBE(ReflectionProbe, "") {
  ZV_FIELDS(resolution, size, importance);
  ZV_OPERATIONS(Render);
}

namespace {

/// Whether `one` lights `point` rather than `best`, which is empty or holds it already.
bool LightsRather(const ReflectionProbe& one, const ReflectionProbe* best, const Vec3& point) {
  const Vec3 offset = point - one.Owner()->Position();
  // Half the size lies on each side, so a size of 10 reaches 5 from the centre, edge included.
  if (glm::any(glm::greaterThan(glm::abs(offset), one.size / 2.0f))) return false;
  if (!best || one.importance != best->importance) return !best || one.importance > best->importance;
  // At equal importance and distance the earlier probe stays.
  return LengthSquared(offset) < LengthSquared(point - best->Owner()->Position());
}

}  // namespace

Ref<ReflectionProbe> ReflectionProbe::LightingAt(const Vec3& point) {
  Ref<ReflectionProbe> best;
  for (const Ref<ReflectionProbe>& probe : FindAllInScenes<ReflectionProbe>()) {
    if (probe->IsLive() && LightsRather(*probe, best.Get(), point)) best = probe;
  }
  return best;
}

// Does not ask whether the probes are live; that is left to whoever gathers them, as `AllLive`
// does.
const ReflectionProbe* ReflectionProbe::LightingAt(const Vec3& point, std::span<const ReflectionProbe* const> probes) {
  const ReflectionProbe* best = nullptr;
  for (const ReflectionProbe* probe : probes) {
    if (LightsRather(*probe, best, point)) best = probe;
  }
  return best;
}

std::vector<const ReflectionProbe*> ReflectionProbe::AllLive() {
  std::vector<const ReflectionProbe*> live;
  for (const Ref<ReflectionProbe>& probe : FindAllInScenes<ReflectionProbe>()) {
    if (probe->IsLive()) live.push_back(probe.Get());
  }
  return live;
}

Quat ReflectionProbe::FaceRotation(int face) {
  constexpr std::array kFaces{kRight, kLeft, kUp, kDown, kForward, kBack};
  const Vec3 direction = kFaces[static_cast<size_t>(Clamp(face, 0, 5))];
  // Looking straight up or down needs another up than `kUp`, which would be parallel to the view.
  return LookRotation(direction, std::abs(direction.y) > 0 ? kForward : kUp);
}

void ReflectionProbe::Render() {
  if (IsLive()) _isAsked = true;
}

void ReflectionProbe::TakeThePicturesAskedFor() {
  for (const Ref<ReflectionProbe>& probe : FindAllInScenes<ReflectionProbe>()) {
    // The flag is cleared first, so a request from a probe disabled since then is dropped, not
    // kept for later.
    if (std::exchange(probe->_isAsked, false) && probe->IsLive()) probe->TakePictures();
  }
}

void ReflectionProbe::TakePictures() {
  const auto camera = SceneObject::Create("probe camera", Owner())->Add<Camera>();
  camera->SetEnabled(false);
  // Six square views of 90 degrees along the axes meet at their edges and cover every direction.
  camera->fieldOfView = 90;
  camera->shadows = false;
  for (int face = 0; face < 6; ++face) {
    // Targets are made once and drawn over after that, so they keep the resolution of the first
    // time.
    if (!_faces.HasIndex(face)) _faces.Add(RenderTexture::Create(resolution, resolution));
    camera->target = _faces[face];
    camera->Owner()->SetRotation(FaceRotation(face));
    camera->Render();
  }
  Destroy(camera->Owner());
}

void ReflectionProbe::Destroyed() {
  for (const Ref<RenderTexture>& face : _faces) Destroy(face);
}

}  // namespace engine
