#include "engine/render/reflection_probe.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {

ZV_DESCRIBE(ReflectionProbe, "") {
  ZV_FIELDS(resolution, size, importance);
  ZV_OPERATIONS(Render);
}

Ref<ReflectionProbe> ReflectionProbe::LightingAt(const Vec3& point) {
  Ref<ReflectionProbe> best;
  float bestDistance = 0;
  for (const Ref<ReflectionProbe>& probe : FindAllInScenes<ReflectionProbe>()) {
    if (!probe->IsLive()) continue;
    const Vec3 offset = point - probe->Owner()->Position();
    if (glm::any(glm::greaterThan(glm::abs(offset), probe->size / 2.0f))) continue;
    const float distance = LengthSquared(offset);
    if (!best || probe->importance > best->importance ||
        (probe->importance == best->importance && distance < bestDistance)) {
      best = probe;
      bestDistance = distance;
    }
  }
  return best;
}

void ReflectionProbe::Render() {
  if (!IsLive()) return;
  const auto camera = SceneObject::Create("probe camera", Owner())->Add<Camera>();
  camera->SetEnabled(false);
  camera->fieldOfView = 90;
  camera->shadows = false;
  int face = 0;
  for (const Vec3& direction : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
    if (!_faces.HasIndex(face)) _faces.Add(RenderTexture::Create(resolution, resolution));
    camera->target = _faces[face++];
    camera->Owner()->SetRotation(LookRotation(direction));
    camera->Render();
  }
  Destroy(camera->Owner());
}

void ReflectionProbe::Destroyed() {
  for (const Ref<RenderTexture>& face : _faces) Destroy(face);
}

}  // namespace engine
