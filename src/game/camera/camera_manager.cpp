/*
 * Keeps the registry of activated cameras, by id, and answers which of them render, which suits a
 * player and how near the closest one is. Components enter and leave through the static calls,
 * which mark the order as dirty when the registry changes. Each frame then updates the zones and
 * resolves the order, and the late frame does so again if something changed in between. Nothing is
 * resolved while a scene loads.
 */
#include "game/camera/camera_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_render_profile.h"
#include "game/camera/camera_zone_manager.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/singleton.h"

namespace game {
namespace {

bool IsRendering(const Ref<zvCameraComponent>& camera) {
  return camera && camera->IsActive() && camera->renderingEnabled();
}

}  // namespace

ZV_DESCRIBE(zvCameraEntry, "zvCamera") { ZV_FIELDS(cameraType, source); }

ZV_DESCRIBE(zvFogSettings, "zvCamera") { ZV_FIELDS(useFog, fogMode, fogStartDistance, fogEndDistance, fogDensity); }

void zvFogSettings::ResetSettings() const {
  Fog& fog = Atmosphere::CurrentFog();
  fog.enabled = useFog;
  fog.mode = fogMode;
  fog.start = fogStartDistance;
  fog.end = fogEndDistance;
  fog.density = fogDensity;
}

ZV_DESCRIBE(zvCameraManager, "zvCamera") {
  // After whatever switches cameras, and before the displays.
  describe.Order(900);
  ZV_FIELDS(cameraResourceEntries, defaultCameraLocation, defaultProfile, origionalFogSettings, gravityScale);
  ZV_OPERATIONS(SwitchSpectator, UpdateFogSettings);
}

Ref<zvCameraManager> zvCameraManager::Instance() {
  Ref<zvCameraManager>& cache = CachedManager<zvCameraManager>();
  if (cache) return cache;
  LogInfo("getting camer manager");
  return FindManager(cache, {.create = "zvCameraManager"});
}

// Only reads the cache, so it may return null; Instance() goes on to look for a manager and may
// create one.
Ref<zvCameraManager> zvCameraManager::CheckInstance() { return CachedManager<zvCameraManager>(); }

void zvCameraManager::Started() {
  constexpr Vec3 kEarthGravity{0, -9.81f, 0};
  Physics::SetGravity(gravityScale * kEarthGravity);
}

void zvCameraManager::Frame() {
  if (zvSceneLoading::IsLoading()) return;
  // The zones go first, so that any camera they switch is ordered in this same frame.
  zvCameraZoneManager::UpdateZones();
  ResolveCameraOrder();
}

void zvCameraManager::LateFrame() {
  // A camera that was switched this late would otherwise leave one frame without a picture.
  if (_camListDirty && !zvSceneLoading::IsLoading()) ResolveCameraOrder();
}

void zvCameraManager::AddCameraComponent(const Ref<zvCameraComponent>& component) {
  const Ref<zvCameraManager> manager = Instance();
  // A camera that is already registered is left as it is: activating it again neither queues it
  // nor marks the order as dirty.
  if (!manager->_activeCameraComponents.TryAdd(component->id(), component)) return;
  // A new camera may not render before it has been ordered. Until then this list lets IsLooking
  // count it, so distance checks already measure from it.
  manager->_awaitingOrder.AddUnique(component->id());
  SetDirty();
}

void zvCameraManager::RemoveCameraComponent(const Ref<zvCameraComponent>& component) {
  RemoveCameraComponentById(component->id());
}

void zvCameraManager::RemoveCameraComponentById(int id) {
  if (Instance()->_activeCameraComponents.Remove(id)) SetDirty();
}

// Takes the first match in the registry's own order; `priority` plays no part here.
template <class Test>
Ref<zvCameraComponent> zvCameraManager::FirstRendering(Test test) {
  for (const auto& [id, camera] : Instance()->_activeCameraComponents) {
    if (IsRendering(camera) && test(*camera)) return camera;
  }
  return nullptr;
}

zvCameraManager::Cameras zvCameraManager::GetActiveCameraComponents() {
  const Ref<zvCameraManager> manager = Instance();
  Cameras cameras = manager->_activeCameraComponents.Values();
  // Filters a list of its own, so the registry is untouched and callers may keep or change the
  // result.
  cameras.RemoveWhere([&](const Ref<zvCameraComponent>& camera) { return !manager->IsLooking(camera); });
  return cameras;
}

bool zvCameraManager::IsLooking(const Ref<zvCameraComponent>& camera) const {
  return IsRendering(camera) || (camera && camera->IsActive() && _awaitingOrder.Contains(camera->id()));
}

int zvCameraManager::ActivePlayerCameraCount() {
  int count = 0;
  for (const auto& [id, camera] : Instance()->_activeCameraComponents) {
    // The kind comes first: a scene camera asks for this count to know whether it renders.
    if (camera && camera->cameraType == zvCameraType::PLAYER && IsRendering(camera)) ++count;
  }
  return count;
}

Ref<zvCameraComponent> zvCameraManager::GetPrimaryCamera() {
  return FirstRendering([](const zvCameraComponent&) { return true; });
}

Ref<zvCameraComponent> zvCameraManager::GetCameraComponentToPlayer(const Ref<zvPlayer>& player) {
  return FirstRendering([&](zvCameraComponent& camera) {
    // A player's own camera must match the player, a spectator is never accepted, and an arena or
    // fullscreen override suits everyone.
    return camera.BelongsToPlayer() ? camera.GetPlayer() == player : camera.cameraType != zvCameraType::SPECTATOR;
  });
}

Ref<zvCameraComponent> zvCameraManager::GetAvailableCameraComponentToPlayer(const Ref<zvPlayer>& player) {
  const auto camera = GetCameraComponentToPlayer(player);
  // The fallback is whichever camera renders first, which may be a spectator or belong to another
  // player.
  return camera ? camera : GetPrimaryCamera();
}

// `axes` masks the offset before it is squared. An offset of (3, 10, 4) gives 125 with all axes
// and 25 with the height left out. With no camera looking the result is infinity, so range checks
// fail.
float zvCameraManager::NearestSquared(const Vec3& position, const Vec3& axes) {
  float nearest = kInfinity;
  const Ref<zvCameraManager> manager = Instance();
  for (const auto& [id, camera] : manager->_activeCameraComponents) {
    if (!manager->IsLooking(camera)) continue;
    const Vec3 offset = camera->GetActivationTransform(false)->Position() - position;
    nearest = std::min(nearest, LengthSquared(offset * axes));
  }
  return nearest;
}

// The result is the square of the distance, whatever the name suggests; GetNearestCameraDistance
// takes the root.
float zvCameraManager::GetNearestCameraDistanceSqrt(const Vec3& position) { return NearestSquared(position, kOne); }

float zvCameraManager::GetNearestCameraDistance(const Vec3& position) {
  return std::sqrt(GetNearestCameraDistanceSqrt(position));
}

float zvCameraManager::GetBirdsEyeCameraDistanceSqrt(const Vec3& position) {
  return NearestSquared(position, kOne - kUp);
}

bool zvCameraManager::IsCameraInRange(const Vec3& position, float range) {
  return GetNearestCameraDistanceSqrt(position) < range * range;
}

Ref<zvCameraComponent> zvCameraManager::GetArenaCameraComponent() {
  for (const auto& [id, camera] : Instance()->_activeCameraComponents) {
    // Neither activity nor rendering is asked for, so an arena camera is found even while no
    // display shows it.
    if (camera && camera->cameraType == zvCameraType::ARENA) return camera;
  }
  return nullptr;
}

Ref<SceneObject> zvCameraManager::GetMovieCameraTransform() {
  const Cameras& overrides = Instance()->_overrides;
  return !overrides.IsEmpty() && overrides.First() ? overrides.First()->GetCameraTransform() : nullptr;
}

Ref<zvPlayer> zvCameraManager::GetPlayerFromCamera(const Ref<Camera>& camera) {
  // Walks back from the engine camera to its display, the grip bound to that and the component
  // beside the grip. A break anywhere in the chain gives no player.
  const auto display = camera ? camera->Get<zvCameraDisplay>() : nullptr;
  const auto grip = display ? display->GetGrip() : nullptr;
  const auto component = grip ? grip->Get<zvCameraComponent>() : nullptr;
  return component ? component->GetPlayer() : Ref<zvPlayer>();
}

Ref<zvCameraComponent> zvCameraManager::CameraByLayerId(int index) {
  Cameras cameras = Instance()->_overrides;
  cameras.AddAll(Instance()->_spectators);
  // Inactive cameras are dropped before indexing, so the index counts active ones only, overrides
  // first. With two overrides, one of them inactive, index 1 is the first active spectator.
  cameras.RemoveWhere([](const auto& camera) { return !camera || !camera->IsActive(); });
  return cameras.HasIndex(index) ? cameras[index] : nullptr;
}

void zvCameraManager::SwitchSpectator() {
  // Wraps to the first after the last: with three spectators the selection runs 0, 1, 2, 0. With
  // one or none it stays at 0, and the order is not marked as dirty.
  const int next = _selectedSpectator + 1 < _spectators.Count() ? _selectedSpectator + 1 : 0;
  if (std::exchange(_selectedSpectator, next) != next) _camListDirty = true;
}

void zvCameraManager::UpdateFogSettings() {
  constexpr zvFogSettings kCloseFog{.useFog = true, .fogStartDistance = 120, .fogEndDistance = 150};
  const std::string_view quality = Quality::Current().name;
  // Fog is written only when the quality level's name changes, so an edit to
  // `origionalFogSettings` has no effect through here until the next change.
  if (quality == _lastFogQuality) return;
  _lastFogQuality = quality;
  (quality == "RaccoonCity" ? kCloseFog : origionalFogSettings).ResetSettings();
}

}  // namespace game
