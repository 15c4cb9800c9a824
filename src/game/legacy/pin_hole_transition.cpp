/*
 * Shuts a round hole in a screen cover and then leaves for another scene. The start hides the
 * cover and records the vertices of its ring. Activation shows it and starts a routine that scales
 * those records toward the mesh's origin frame by frame, then hands over to the scene navigator
 * unless this is a teleport.
 */
#include "game/legacy/pin_hole_transition.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvVertRef, "") { ZV_FIELDS(id, rad, vert); }

ZV_DESCRIBE(zvPinHoleTransition, "zvDepreciated") {
  ZV_FIELDS(meshRenderer, meshFilter, sceneOnComplete, currentDoorId, isTeleport, targetCamera, duration);
  ZV_OPERATIONS(ActivateTransition, ResultActivity);
}

namespace {

/// The back easing's overshoot.
constexpr float kBack = 1.70158f;
constexpr float kShortest = 0.00001f;

}  // namespace

// Checks the same mapped name that ResultActivity goes to. A teleport does not use the name, so it
// is not checked.
void zvPinHoleTransition::Loaded(Reader& reader) {
  if (isTeleport) return;
  const std::string scene = zvSceneNavigator::CheckScene(sceneOnComplete);
  if (!World::CanLoadScene(scene)) {
    reader.At("sceneOnComplete").Problem(fmt::format("no scene \"{}\": the iris would close on black for good", scene));
  }
}

void zvPinHoleTransition::Started() {
  // A model puts its mesh on an object below the one that it is placed as.
  if (!meshFilter) meshFilter = Owner()->GetInChildren<MeshRenderer>(Inactive::Include);
  if (!meshRenderer) meshRenderer = meshFilter;
  if (meshRenderer) meshRenderer->SetEnabled(false);
  _mesh = meshFilter ? meshFilter->OwnMesh() : nullptr;
  // Without a mesh no vertex is recorded, yet the transition still runs its time and changes
  // scene.
  if (!_mesh) return;
  _displayVertices.assign(_mesh->positions.begin(), _mesh->positions.end());
  for (int index = 0; index < static_cast<int>(_displayVertices.size()); ++index) {
    const Vec3& vertex = _displayVertices[index];
    const float radius = Length(vertex);
    if (radius < kRingRadius) shrinkIds.Add(zvVertRef{index, radius, vertex});
  }
}

void zvPinHoleTransition::Frame() { _deltaTime = Clock::Delta(); }

void zvPinHoleTransition::ActivateTransition() {
  if (isActivated) return;
  isActivated = true;
  if (meshRenderer) meshRenderer->SetEnabled(true);
  if (targetCamera) targetCamera->SetEnabled(true);
  if (const auto sound = zvMusicChannelManager::GetInstance()) sound->FreezeVolumeForExit();
  Start(Transition());
}

Routine zvPinHoleTransition::Transition() {
  float passed = 0;
  while (isActivated) {
    passed += _deltaTime;
    const float t = duration > 0 ? passed / duration : 1;
    // The curve dips before it rises: near t = 0.42, k is about -0.1, so the hole first widens by
    // a tenth, and it is back at its first size near t = 0.63.
    float k = t * t * ((kBack + 1) * t - kBack);
    if (k >= 1) {
      isActivated = false;
      k = 1;
    }
    for (const zvVertRef& ring : shrinkIds) {
      if (!_mesh || !_mesh->positions.HasIndex(ring.id)) continue;
      const float length = Length(ring.vert);
      // Scaled from the recorded vertex, not the current one, so frames do not compound: a vertex
      // 4 from the origin sits at 3 when k is 0.25. One almost at the origin has no direction to
      // divide out.
      _mesh->positions[ring.id] = length < kShortest ? kZero : ring.vert / length * ring.rad * (1 - k);
    }
    if (_mesh) _mesh->VerticesChanged();
    // The last pass waits too, so the shut cover is handed over a frame before the scene changes.
    co_await NextFrame();
  }
  ResultActivity();
}

void zvPinHoleTransition::ResultActivity() {
  if (!isTeleport) zvSceneNavigator::GoToScene(zvSceneNavigator::CheckScene(sceneOnComplete));
}

float zvPinHoleTransition::easeInBack(float start, float end, float value) {
  return (end - start) * value * value * ((kBack + 1) * value - kBack) + start;
}

float zvPinHoleTransition::easeOutBack(float start, float end, float value) {
  const float v = value - 1;
  return (end - start) * (v * v * ((kBack + 1) * v + kBack) + 1) + start;
}

float zvPinHoleTransition::easeOutBounce(float start, float end, float value) {
  constexpr float c = 7.5625f;
  float result = 0;
  if (value < 0.36363637f) {
    result = c * value * value;
  } else if (value < 0.72727275f) {
    value -= 0.54545456f;
    result = c * value * value + 0.75f;
  } else if (value < 0.90909094f) {
    value -= 0.8181818f;
    result = c * value * value + 0.9375f;
  } else {
    value -= 0.95454544f;
    result = c * value * value + 0.984375f;
  }
  return (end - start) * result + start;
}

}  // namespace game::zvDepreciated
